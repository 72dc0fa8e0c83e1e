#include "game/player/PromptCrowd.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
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

bool Overlap(Vec2 a, Vec2 aSize, Vec2 b, Vec2 bSize, float gap) {
  const Vec2 reach = (aSize + bSize) / 2.0f + Vec2{0, gap} - Vec2{kTouching};
  return std::abs(a.x - b.x) < reach.x && std::abs(a.y - b.y) < reach.y;
}

}  // namespace

void PromptCrowd::Join(Scene& scene, Rect& prompt, bool lit, float distance) {
  if (!prompt.screenPoint) return;
  const std::uint64_t frame = scene.Use<Time>().Frame();
  if (_scene != &scene || _frame != frame) {
    _scene = &scene;
    _frame = frame;
    _members.clear();
  }
  const auto* canvas = scene.Find<Canvas>();
  _canvasScale = canvas ? canvas->Scale() : 1;
  _members.push_back({prompt, *prompt.screenPoint, Vec2{0}, lit, distance});
  Settle(kGap * _canvasScale);
}

// The most wanted prompt is laid first, where it wants to be; each after it takes its own place if that is
// clear, and otherwise climbs above whatever it would cover until it is clear.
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
    Vec2 point = member.wanted;
    // Each climb clears one more of those laid, so there are never more climbs than that.
    bool moved = true;
    for (std::size_t climb = 0; moved && climb <= laid.size(); ++climb) {
      moved = false;
      for (std::size_t index = 0; index < laid.size(); ++index) {
        if (!Overlap(point, member.size, points[index], laid[index]->size, gap)) continue;
        point.y = points[index].y + (member.size.y + laid[index]->size.y) / 2 + gap;
        moved = true;
      }
    }
    member.rect->MoveToScreenPoint(point);
    laid.push_back(&member);
    points.push_back(point);
  }
}

}  // namespace game
