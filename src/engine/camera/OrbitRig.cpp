#include "engine/camera/OrbitRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderable.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SkinnedStandIn.h"

namespace engine {
namespace {

// A pixel of mouse travel turns the view as far as this many seconds at full stick.
constexpr float kSecondsPerPixel = 0.0008f;
// The stick's whole vertical range would otherwise pass in half a second.
constexpr float kVerticalStickShare = 0.55f;

// Degrees below the horizon, at the bottom, the middle and the top of the vertical axis.
constexpr float kLowPitch = -18;
constexpr float kMiddlePitch = 13;
constexpr float kHighPitch = 58;
constexpr float kLowDistanceShare = 0.7f;

// A view pinched right up to her head levels off within these degrees above it: behind her, never over her.
constexpr float kLevelLowest = -8;
constexpr float kLevelHighest = 12;
// Closed in all the way, it leans down by this many degrees toward what lies before her, but keeps her head
// this many degrees within the top of the picture.
constexpr float kLeanDown = 20;
constexpr float kHeadMargin = 7;
// Metres from the middle of her head within which she fades, until she is gone at the second: nearer than
// that she would fill the picture, and a veil of her over the whole view hides more than it shows. There the
// view is as from her own eyes.
constexpr float kFadeFrom = 1.2f;
constexpr float kHiddenWithin = 0.6f;
// Metres from the lens to someone else's figure within which they fade, until they are gone once the lens is
// inside it; and beyond which, from their feet or hips, no one is looked at.
constexpr float kOthersFadeFrom = 0.8f;
constexpr float kOthersLookedWithin = 3;

// How quickly each closes in on its goal, per second.
constexpr float kFollowRate = 16;
constexpr float kHeightRate = 9;
constexpr float kBackOutRate = 3.5f;
constexpr float kLevelRate = 7;
// A target that jumps farther than this is cut to, not followed.
constexpr float kCutDistance = 3;

float Ease(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void OrbitRig::Update() {
  xAxis.value = DeltaAngle(0, xAxis.value + Turning(xAxis, 1));
  yAxis.value = Clamp01(yAxis.value + Turning(yAxis, kVerticalStickShare));
}

float OrbitRig::Turning(const OrbitAxis& axis, float stickShare) const {
  if (axis.inputName.empty() || DeltaTime() <= 0) return 0;
  const auto& input = Use<Input>();
  const float seconds = input.IsMouseAxis(axis.inputName) ? kSecondsPerPixel : DeltaTime() * stickShare;
  return input.Axis(axis.inputName) * axis.maxSpeed * seconds * (axis.invert ? -1.0f : 1.0f);
}

void OrbitRig::SnapBehind() {
  xAxis.value = follow->Yaw();
  _settled = false;
}

void OrbitRig::Place(float seconds) {
  if (!follow) return;
  const Vec3 pivot = EasePivot(seconds);
  const Vec3 head = pivot + kUp * FreeDistance(pivot, kUp, headRise);
  const float height = Clamp01(yAxis.value) * 2;
  const float pitch =
      height < 1 ? Lerp(kLowPitch, kMiddlePitch, height) : Lerp(kMiddlePitch, kHighPitch, height - 1);
  const float wanted = distance * Lerp(kLowDistanceShare, 1.0f, height);
  // Where the view would be with nothing in the way, looking at the pivot, seen from her head.
  const Vec3 toOpenView = pivot + Euler(pitch, xAxis.value, 0) * -kForward * wanted - head;
  const float length = glm::length(toOpenView);

  const float open = glm::degrees(std::asin(toOpenView.y / length));
  const float pinch = 1 - FreeDistance(head, toOpenView / length, length) / length;
  _level = _settled ? Lerp(_level, pinch, Ease(kLevelRate, seconds)) : pinch;
  const float elevation = Lerp(open, std::clamp(open, kLevelLowest, kLevelHighest), _level);
  const Vec3 way = Euler(elevation, xAxis.value, 0) * -kForward;
  const float room = FreeDistance(head, way, length);
  _reach = _settled ? std::min(room, Lerp(_reach, room, Ease(kBackOutRate, seconds))) : room;
  _settled = true;

  const Vec3 lens = head + way * _reach;
  Owner().SetPosition(lens);
  Owner().SetRotation(Aim(lens, pivot, head, 1 - _reach / length));
  FadeOthers(lens);
  Fade(Clamp01((_reach - kHiddenWithin) / (kFadeFrom - kHiddenWithin)));
}

// Out in the open it looks at the pivot. Closed in, it looks at her head and leans down past it to what lies
// on the ground before her, keeping her head in the picture.
Quat OrbitRig::Aim(const Vec3& lens, const Vec3& pivot, const Vec3& head, float closeness) const {
  const auto pitchTo = [&lens](const Vec3& point) {
    const Vec3 way = point - lens;
    return glm::degrees(std::atan2(-way.y, glm::length(Flat(way))));
  };
  const float focus = pitchTo(Lerp(pivot, head, closeness));
  const float leant = std::min(focus + kLeanDown * closeness, pitchTo(head) + fieldOfView / 2 - kHeadMargin);
  return Euler(std::max(focus, leant), xAxis.value, 0);
}

// The point that the view circles trails the target a little, which smooths out stairs and crouching.
Vec3 OrbitRig::EasePivot(float seconds) {
  const Vec3 target = (lookAt ? lookAt : follow)->Position();
  if (Distance(_pivot, target) > kCutDistance) _settled = false;
  if (!_settled) _pivot = target;
  _pivot += (target - _pivot) *
            Vec3{Ease(kFollowRate, seconds), Ease(kHeightRate, seconds), Ease(kFollowRate, seconds)};

  // She never stands in a wall, so the way from her to the pivot keeps it out of one too.
  const Vec3 anchor = Flat(follow->Position()) + kUp * target.y;
  const Vec3 toPivot = _pivot - anchor;
  return anchor + Normalized(toPivot) * FreeDistance(anchor, toPivot, glm::length(toPivot));
}

// Faded, it is laid on her every frame, so that what she takes in hand meanwhile fades with her.
void OrbitRig::Fade(float opacity) {
  if (opacity == 1 && _opacity == 1) return;
  _opacity = opacity;
  if (!follow) return;
  for (Renderable* renderer : follow->GetAllInChildren<Renderable>()) renderer->opacity = opacity;
}

void OrbitRig::OnDisable() {
  Fade(1);
  for (const Ref<Renderable>& faded : _othersFaded) {
    if (faded) faded->opacity = 1;
  }
  _othersFaded.clear();
}

void OrbitRig::FadeOthers(const Vec3& lens) {
  for (const Ref<Renderable>& faded : _othersFaded) {
    if (faded) faded->opacity = 1;
  }
  _othersFaded.clear();
  for (const SkinnedStandIn* figure : GetScene().FindAll<SkinnedStandIn>()) {
    const LodGroup* group = figure->Owner().Get<LodGroup>();
    const Object& feet = group && group->anchor ? *group->anchor : figure->Owner();
    if (Distance(feet.World().position, lens) > kOthersLookedWithin || figure->Owner().IsWithin(*follow))
      continue;
    Box3 bounds;
    for (const Ref<SkinnedMeshRenderer>& part : figure->parts) {
      if (part && part->Owner().IsActive()) bounds.Include(part->WorldBounds());
    }
    const float gap = bounds.IsEmpty() ? kOthersFadeFrom : bounds.DistanceTo(lens);
    if (gap >= kOthersFadeFrom) continue;
    const float opacity = gap / kOthersFadeFrom;
    const auto fade = [&](Renderable* renderer) {
      if (!renderer) return;
      renderer->opacity = opacity;
      _othersFaded.emplace_back(renderer);
    };
    for (const Ref<SkinnedMeshRenderer>& part : figure->parts) fade(part.Get());
    for (const SkinnedStandIn::Level& level : figure->standIns) fade(level.renderer.Get());
  }
}

float OrbitRig::FreeDistance(const Vec3& from, const Vec3& direction, float wanted) const {
  const auto hit = Use<Physics>().SphereCast(from, lensRadius, direction, wanted, obstacles);
  return hit ? hit->distance : wanted;
}

}  // namespace engine
