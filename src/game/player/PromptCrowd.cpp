#include "game/player/PromptCrowd.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

// Canvas units of clear space kept between two stacked prompts.
constexpr float kGap = 4;
// In a crowd, the prompts that she is not aiming at are drawn this much smaller, so that the stack stays
// short and the one she would act on stands out.
constexpr float kCrowdScale = 0.75f;
// Pixels by which two boxes may touch without counting as overlapping, so that a box laid exactly on top of
// another is clear of it whatever the rounding.
constexpr float kTouching = 0.5f;

// How many times a prompt may step out from under the display to find its place: enough to leave a corner
// where two pieces of it and a prompt laid before it meet. Its climbs over other prompts are not counted, as
// each takes it higher.
constexpr int kMostSteps = 3;

bool Overlap(Vec2 a, Vec2 aSize, Vec2 b, Vec2 bSize, float gap) {
  const Vec2 reach = (aSize + bSize) / 2.0f + Vec2{0, gap} - Vec2{kTouching};
  return std::abs(a.x - b.x) < reach.x && std::abs(a.y - b.y) < reach.y;
}

// The four places, one past each side of `cover`, where a box centred on `point` would clear it by `gap`.
std::array<Vec2, 4> Around(const ScreenBox& cover, Vec2 point, Vec2 size, float gap) {
  const Vec2 reach = size / 2.0f + gap;
  return {Vec2{cover.low.x - reach.x, point.y}, Vec2{cover.high.x + reach.x, point.y},
          Vec2{point.x, cover.low.y - reach.y}, Vec2{point.x, cover.high.y + reach.y}};
}

}  // namespace

void PromptCrowd::Join(Scene& scene, Rect& prompt, bool lit, float distance) {
  if (!prompt.screenPoint) return;
  const std::uint64_t frame = scene.Use<Time>().Frame();
  if (_scene != &scene || _frame != frame) {
    _scene = &scene;
    _frame = frame;
    _members.clear();
    FindCovers(scene);
  }
  const auto* canvas = scene.Find<Canvas>();
  _canvasScale = canvas ? canvas->Scale() : 1;
  _members.push_back({prompt, *prompt.screenPoint, Vec2{0}, lit, distance});
  Settle(kGap * _canvasScale);
  LiftOverMarkers();
}

// Whatever else lies with the prompts, such as the marker over a student a little farther off, is drawn
// beneath them, even when it came up after them. They are only moved when something has come up above them.
void PromptCrowd::LiftOverMarkers() {
  Object* parent = _members.front().rect->Owner().Parent();
  if (!parent) return;
  const auto isMember = [](const Object* object) {
    return std::ranges::any_of(_members,
                               [&](const Member& member) { return &member.rect->Owner() == object; });
  };
  bool seenOne = false, belowAnother = false;
  for (const Object* child : parent->Children()) {
    if (isMember(child)) {
      seenOne = true;
    } else if (seenOne) {
      belowAnother = true;
      break;
    }
  }
  if (!belowAnother) return;
  for (const Member& member : _members) member.rect->Owner().SetParent(parent);
}

// The most wanted prompt is laid first, where it wants to be if the display leaves room; each after it takes
// its own place if that is clear, and otherwise climbs above whatever it would cover until it is clear.
void PromptCrowd::Settle(float gap) {
  std::erase_if(_members, [](const Member& member) { return !member.rect; });
  std::stable_sort(_members.begin(), _members.end(), [](const Member& a, const Member& b) {
    if (a.lit != b.lit) return a.lit;
    return a.distance < b.distance;
  });
  std::vector<const Member*> laid;
  std::vector<Vec2> points;
  const bool crowd = _members.size() > 1;
  for (Member& member : _members) {
    const float scale = crowd && !member.lit ? kCrowdScale : 1;
    member.rect->Owner().SetLocalScale(Vec3{scale, scale, 1});
    member.size = member.rect->place.size * _canvasScale * scale;
    const Vec2 point = PlaceFor(member, laid, points, gap);
    member.rect->MoveToScreenPoint(point);
    laid.push_back(&member);
    points.push_back(point);
  }
}

// The place nearest to where it wants to be at which a prompt is clear of those laid before it, over which
// it climbs, and of the display, which it leaves by whichever side is nearest. Where no such place is found
// in a few moves, it keeps to the first that is clear of the other prompts.
Vec2 PromptCrowd::PlaceFor(const Member& member, const std::vector<const Member*>& laid,
                           const std::vector<Vec2>& points, float gap) {
  struct Try {
    Vec2 point;
    int steps;
  };
  std::vector<Try> tries{{member.wanted, 0}};
  std::optional<Vec2> best, clearOfPrompts;
  const auto farther = [&](Vec2 point) {
    return best && glm::distance(point, member.wanted) >= glm::distance(*best, member.wanted);
  };
  for (std::size_t next = 0; next < tries.size(); ++next) {
    const auto [point, steps] = tries[next];
    if (farther(point)) continue;
    std::size_t below = 0;
    while (below < laid.size() && !Overlap(point, member.size, points[below], laid[below]->size, gap))
      ++below;
    if (below < laid.size()) {
      tries.push_back({{point.x, points[below].y + (member.size.y + laid[below]->size.y) / 2 + gap}, steps});
      continue;
    }
    if (!clearOfPrompts) clearOfPrompts = point;
    const ScreenBox box{point - member.size / 2.0f - gap, point + member.size / 2.0f + gap};
    const auto cover =
        std::ranges::find_if(_covers, [&](const ScreenBox& drawn) { return box.Meets(drawn); });
    if (cover == _covers.end()) {
      best = point;
    } else if (steps < kMostSteps) {
      for (const Vec2 out : Around(*cover, point, member.size, gap)) tries.push_back({out, steps + 1});
    }
  }
  return best.value_or(clearOfPrompts.value_or(member.wanted));
}

// Everything that the display draws over the world's pinned widgets, which lie at the bottom of it.
void PromptCrowd::FindCovers(Scene& scene) {
  _covers.clear();
  const auto* canvas = scene.Find<Canvas>();
  if (!canvas) return;
  const Layout layout{scene};
  const Vec2 screen = scene.Use<Screen>().Size();
  const Object& pinned = canvas->Container();
  for (const UiNode& node : layout.Nodes()) {
    if (node.pinned || node.object->IsWithin(pinned)) continue;
    if (const std::optional<ScreenBox> cover = CoverOf(node, screen)) _covers.push_back(*cover);
  }
}

}  // namespace game
