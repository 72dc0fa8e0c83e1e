#include "engine/animation/LookAt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {
namespace {

constexpr float kMaxYaw = 65;
constexpr float kMaxPitch = 30;
constexpr float kNeckShare = 0.35f;
// Past this yaw she gives up by degrees, so that her head never snaps across as the point passes behind her.
constexpr float kGivingUpYaw = 110;
constexpr float kGivenUpYaw = 160;

}  // namespace

void TurnHead(Object& neck, Object& head, const Vec3& point, float weight) {
  const Quat chest = neck.Parent()->Rotation();
  const Vec3 toward = glm::conjugate(chest) * Normalized(point - head.Position());
  const float yaw = DeltaAngle(0, YawOf(toward));
  const float pitch = -glm::degrees(std::asin(std::clamp(toward.y, -1.0f, 1.0f)));
  weight *= Clamp01((kGivenUpYaw - std::abs(yaw)) / (kGivenUpYaw - kGivingUpYaw));

  const Quat gaze = Euler(std::clamp(pitch, -kMaxPitch, kMaxPitch), std::clamp(yaw, -kMaxYaw, kMaxYaw), 0);
  const Quat neckTurn = Nlerp(kNoRotation, gaze, kNeckShare);
  neck.SetLocalRotation(Nlerp(neck.LocalRotation(), neckTurn, weight));
  head.SetLocalRotation(Nlerp(head.LocalRotation(), glm::conjugate(neckTurn) * gaze, weight));
}

}  // namespace engine
