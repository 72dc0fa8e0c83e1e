// Space is in metres and left-handed: x to the right, y up, z forward. Angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// Red, green, blue and straight alpha from 0 to 1, as they appear on screen.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

// A colour written as 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
          static_cast<float>(hex & 255) / 255, alpha};
}

constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

// Every blend here clamps its fraction to 0..1, so a long frame never overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
Quat Nlerp(const Quat& from, const Quat& to, float fraction);
Quat Slerp(const Quat& from, const Quat& to, float fraction);

// The unit vector, or zero for a vector of length 1e-5 or less.
Vec3 Normalized(const Vec3& vector);
// The vector with its height dropped.
constexpr Vec3 Flat(const Vec3& vector) { return {vector.x, 0, vector.z}; }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
// From 0 to 180; 0 when either vector has no length.
float AngleBetween(const Vec3& a, const Vec3& b);
// The shorter way from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
// A critically damped spring along the shorter arc. `velocity` carries its state from call to call.
float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

Quat AngleAxis(float degrees, const Vec3& unitAxis);
// Yaw * pitch * roll. Yaw 90 faces +x and a positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(const Vec3& angles) { return Euler(angles.x, angles.y, angles.z); }
// Pitch, yaw and roll, each from -180 to 180.
Vec3 EulerAngles(const Quat& rotation);
// The yaw that faces along a direction.
float YawOf(const Vec3& direction);
// Turns +z onto `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// The shortest turn from one direction onto another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

// Scale, then rotation, then translation. Composing keeps no shear.
struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Vec3 Apply(const Vec3& point) const { return position + rotation * (scale * point); }
  Vec3 Unapply(const Vec3& point) const { return glm::conjugate(rotation) * (point - position) / scale; }
  Transform operator*(const Transform& child) const {
    return {Apply(child.position), rotation * child.rotation, scale * child.scale};
  }
  Mat4 Matrix() const;
};

}  // namespace engine
