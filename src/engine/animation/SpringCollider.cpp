#include "engine/animation/SpringCollider.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Below this, in metres squared, a direction is too short to say which way it points.
constexpr float kTooShort = 1e-8f;

// The points of two segments that are nearest each other.
std::pair<Vec3, Vec3> NearestPoints(const Vec3& a0, const Vec3& a1, const Vec3& b0, const Vec3& b1) {
  const Vec3 a = a1 - a0, b = b1 - b0, gap = a0 - b0;
  const float aa = glm::dot(a, a), bb = glm::dot(b, b), ab = glm::dot(a, b);
  const float ag = glm::dot(a, gap), bg = glm::dot(b, gap);
  const float denominator = aa * bb - ab * ab;
  float s = denominator > kTooShort ? Clamp01((ab * bg - bb * ag) / denominator) : 0;
  float t = bb > kTooShort ? (ab * s + bg) / bb : 0;
  if (t < 0 || t > 1) {
    t = Clamp01(t);
    s = aa > kTooShort ? Clamp01((ab * t - ag) / aa) : 0;
  }
  return {a0 + a * s, b0 + b * t};
}

// The part of `vector` square to the unit `axis`.
Vec3 Across(const Vec3& vector, const Vec3& axis) { return vector - axis * glm::dot(vector, axis); }

}  // namespace

Vec3 Cleared(const SpringCollider& collider, const Vec3& pivot, const Vec3& direction, float length,
             float thickness, const Vec3& outward) {
  const Transform& bone = collider.bone->World();
  const Vec3 from = bone.Apply(collider.from), to = bone.Apply(collider.to);
  const float reach = collider.radius + thickness;
  // Most colliders are nowhere near: two balls round the two segments, which do not meet, settle it.
  const Vec3 tip = pivot + direction * length, gap = (pivot + tip - from - to) / 2.0f;
  const float apart = (length + Distance(from, to)) / 2 + reach;
  if (glm::dot(gap, gap) > apart * apart) return direction;
  const auto [onRod, onCollider] = NearestPoints(pivot, tip, from, to);
  if (glm::dot(onRod - onCollider, onRod - onCollider) >= reach * reach) return direction;

  // The rod must lie outside the cone from the pivot that the ball about the nearest point fills.
  const Vec3 toBall = onCollider - pivot;
  const float distance = glm::length(toBall);
  // Rooted inside it: no turn would help.
  if (distance <= reach) return direction;
  const Vec3 axis = toBall / distance;
  const float sine = reach / distance, cosine = std::sqrt(1 - sine * sine);
  Vec3 side = Across(direction, axis);
  const Vec3 away = Across(outward, axis);
  if (glm::dot(away, away) > kTooShort && glm::dot(side, away) <= 0) side = away;
  if (glm::dot(side, side) <= kTooShort) return direction;
  const Vec3 cleared = axis * cosine + glm::normalize(side) * sine;
  // Already clear of the ball, on the way to it from the side.
  return glm::dot(direction, axis) < cosine && glm::dot(Across(direction, axis), side) > 0 ? direction
                                                                                           : cleared;
}

}  // namespace engine
