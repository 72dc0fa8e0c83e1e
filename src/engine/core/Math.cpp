/*
 * Implements the rotation, angle and matrix helpers over glm. Normalized turns very short vectors
 * into zero, and the look and turn functions build on that to handle input without a direction.
 * Angles come in and go out in degrees and become radians only at the calls to glm and the
 * standard library.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

Vec3 AnyPerpendicular(const Vec3& unit) {
  // The cross product needs an axis well away from the vector: for one along x it takes up instead
  // of right.
  return glm::normalize(glm::cross(std::abs(unit.x) < 0.9f ? kRight : kUp, unit));
}

}  // namespace

Quat Nlerp(const Quat& from, const Quat& to, float fraction) {
  const float t = Clamp01(fraction);
  // A quaternion and its negative are the same rotation, so flipping the sign on a negative dot
  // takes the shorter way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3{0};
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < kTiny * kTiny) return 0;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float DeltaAngle(float from, float to) {
  // glm::mod never goes negative here: from 350 to 10 gives mod(-340) = 20, and from 10 to 350
  // gives 340, which becomes -20.
  const float wrapped = glm::mod(to - from, 360.0f);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  const float error = -DeltaAngle(current, target);
  // The target restated as the turn nearest to current: from 350 toward 10 the error is -20 and
  // the goal 370, so the result may leave 0..360.
  const float goal = current - error;
  const float omega = 2 / std::max(smoothSeconds, 0.0001f);
  const float x = omega * deltaSeconds;
  // A cheap approximation of exp(-x).
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float push = (velocity + omega * error) * deltaSeconds;
  const float remaining = (error + push) * decay;
  // What remains has changed sign against the error, or reached zero, so the spring stops on the
  // goal with no velocity.
  const bool overshoots = (error < 0) == (remaining > 0);
  velocity = overshoots ? 0 : (velocity - omega * push) * decay;
  return overshoots ? goal : goal + remaining;
}

Quat AngleAxis(float degrees, const Vec3& unitAxis) {
  return glm::angleAxis(glm::radians(degrees), unitAxis);
}

Quat Euler(float pitch, float yaw, float roll) {
  // The rightmost factor acts first: roll, then pitch, then yaw.
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = glm::length(Flat(forward));
  const float pitch = glm::degrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < 1e-3f) return {pitch, glm::degrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, YawOf(forward), glm::degrees(std::atan2(right.y, (rotation * kUp).y))};
}

float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{0}) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // Forward lies along up, which leaves no sideways axis, so up is ignored.
  if (x == Vec3{0}) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the cross product vanishes and names no axis, so any perpendicular one
  // serves for the half turn.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(a));
  // Normalizing halves the angle: at 90 degrees, w = 1 beside a unit axis becomes 0.707, the
  // cosine of 45.
  return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
          Vec4{position, 1}};
}

}  // namespace engine
