#include "engine/camera/OrbitRig.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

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

// Enough to keep the corners of the near plane out of a wall.
constexpr float kLensRadius = 0.2f;
// The view climbs over her head when a wall leaves it less room than this.
constexpr float kCrampedDistance = 1.1f;
constexpr float kCrampedRise = 0.62f;

// How quickly each closes in on its goal, per second.
constexpr float kFollowRate = 16;
constexpr float kHeightRate = 9;
constexpr float kBackOutRate = 3.5f;
constexpr float kRiseRate = 7;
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
  const float height = Clamp01(yAxis.value) * 2;
  const float pitch =
      height < 1 ? Lerp(kLowPitch, kMiddlePitch, height) : Lerp(kMiddlePitch, kHighPitch, height - 1);
  const float wanted = distance * Lerp(kLowDistanceShare, 1.0f, height);
  const Vec3 back = Euler(pitch, xAxis.value, 0) * -kForward;

  const float room = FreeDistance(pivot, back, wanted);
  _reach = _settled ? std::min(room, Lerp(_reach, room, Ease(kBackOutRate, seconds))) : room;
  const float rise = kCrampedRise * Clamp01(2 * (1 - _reach / kCrampedDistance));
  _rise = _settled ? Lerp(_rise, rise, Ease(kRiseRate, seconds)) : rise;
  _settled = true;

  const Vec3 position = pivot + back * _reach;
  const float lift = FreeDistance(position, kUp, _rise);
  Owner().SetPosition(position + kUp * lift);
  // Risen over her head, it looks down at her rather than past her.
  const Vec3 toPivot = pivot - Owner().Position();
  const float aim = glm::degrees(std::atan2(-toPivot.y, glm::length(Flat(toPivot))));
  Owner().SetRotation(Euler(lift > 0 ? aim : pitch, xAxis.value, 0));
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

float OrbitRig::FreeDistance(const Vec3& from, const Vec3& direction, float wanted) const {
  const auto hit = Use<Physics>().SphereCast(from, kLensRadius, direction, wanted, obstacles);
  return hit ? hit->distance : wanted;
}

}  // namespace engine
