#include "engine/animation/Spring.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Longer frames are simulated as this long, which keeps the spring stable.
constexpr float kLongestStep = 1.0f / 30;
// A goal that jumps farther than this, in metres, was placed there rather than moved.
constexpr float kTeleportDistance = 0.6f;
// The part of the body's own speed that is felt as wind.
constexpr float kAirDrag = 0.12f;
// Degrees: any cone at all, and the widest for which a few terms of the cosine will do.
constexpr float kHalfTurn = 180, kSmallAngle = 40;
// Pushed out of one collider into another, a bone is pushed again.
constexpr int kColliderPasses = 3;

// The unit vector, brought back to within a cone around `axis`.
Vec3 WithinCone(const Vec3& direction, const Vec3& axis, float degrees) {
  if (degrees >= kHalfTurn) return direction;
  // Swings are limited to small angles, for which these few terms are exact enough and much cheaper.
  const float angle = glm::radians(degrees);
  const float cosine =
      degrees <= kSmallAngle ? 1 - angle * angle / 2 + angle * angle * angle * angle / 24 : std::cos(angle);
  const float along = glm::dot(direction, axis);
  if (along >= cosine) return direction;
  return axis * cosine + Normalized(direction - axis * along) * std::sqrt(1 - cosine * cosine);
}

}  // namespace

void Spring::Step(float seconds, const std::vector<SpringCollider>& colliders, bool swaying) {
  if (!bone || seconds <= 0) return;
  const Transform& parent = bone->Parent()->World();
  const Vec3 pivot = parent.Apply(bone->LocalPosition());
  const float length = glm::length(tip);
  const Vec3 goal = pivot + Lerp(parent.rotation * tip, -kUp * length, gravity);
  if (!swaying || !moving || Distance(goal, lastGoal) > kTeleportDistance) {
    position = lastGoal = goal;
    velocity = Vec3{0};
    moving = true;
  }

  const Vec3 carried = (goal - lastGoal) / seconds;
  const float step = std::min(seconds, kLongestStep);
  velocity += ((lastGoal - position) * stiffness + (carried * (1 - kAirDrag) - velocity) * damping) * step;
  position += velocity * step + carried * (seconds - step);
  lastGoal = goal;

  const Vec3 rest = tip / length;
  Vec3 direction = glm::conjugate(parent.rotation) * (position - pivot);
  direction -= blocked * std::max(glm::dot(direction, blocked), 0.0f);
  direction = WithinCone(Normalized(direction), rest, maxDegrees);
  Aim(parent.rotation * direction);
  // The colliders have the last word: nothing that she wears may pass into her.
  KeepOutOf(colliders);
}

void Spring::KeepOutOf(const std::vector<SpringCollider>& colliders) {
  const Vec3 pivot = Pivot(), away = bone->Parent()->World().rotation * outward;
  const float length = glm::length(tip);
  Vec3 direction = Direction();
  bool pushed = true;
  for (int pass = 0; pass < kColliderPasses && pushed; ++pass) {
    pushed = false;
    for (const SpringCollider& collider : colliders) {
      if (!collider.IsThere()) continue;
      const Vec3 cleared = Cleared(collider, pivot, direction, length, thickness, away);
      pushed = pushed || cleared != direction;
      direction = cleared;
    }
  }
  Aim(WithinCone(direction, -kUp, highestDegrees));
}

Vec3 Spring::Pivot() const { return bone->World().position; }

Vec3 Spring::Direction() const { return bone->World().rotation * Normalized(tip); }

void Spring::Aim(const Vec3& direction) {
  const Quat parent = bone->Parent()->World().rotation;
  const Vec3 rest = Normalized(tip), local = glm::conjugate(parent) * direction;
  position = Pivot() + direction * glm::length(tip);
  bone->SetLocalRotation(glm::normalize(Quat{1 + glm::dot(rest, local), glm::cross(rest, local)}));
}

void Spring::Reset() {
  moving = false;
  if (bone) bone->SetLocalRotation(kNoRotation);
}

}  // namespace engine
