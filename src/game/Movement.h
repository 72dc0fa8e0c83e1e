// The small moves that the rules make with cameras and characters.
#pragma once

#include "game/Game.h"

namespace game {

// The share of the remaining way that a glide covers in a frame of that length.
constexpr float GlideFraction(float seconds) { return Clamp01(seconds * 10); }

// One frame of a fast glide that eases into `target`.
inline void Glide(Object& object, const Vec3& target, float seconds) {
  object.SetPosition(Lerp(object.Position(), target, GlideFraction(seconds)));
}

// Turns to a point and stays upright.
inline void Face(Object& object, const Vec3& point) {
  object.LookAt({point.x, object.Position().y, point.z});
}

// Turns that share of the way to a point, and stays upright.
inline void TurnToward(Object& object, const Vec3& point, float fraction) {
  const Vec3 way = Flat(point - object.Position());
  if (way != Vec3{0}) object.SetRotation(Slerp(object.Rotation(), LookRotation(way), fraction));
}

inline float Distance(const Object& a, const Object& b) {
  return engine::Distance(a.Position(), b.Position());
}
using engine::Distance;

}  // namespace game
