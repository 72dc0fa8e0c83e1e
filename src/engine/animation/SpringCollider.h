#pragma once

#include "engine/core/Object.h"

namespace engine {

// A ball, or a rounded rod, that moves with a bone: the swinging ends of hair and cloth keep out of it.
struct SpringCollider {
  Ref<Object> bone;
  // The ends of its core, in the bone's space; the same point twice make a ball.
  Vec3 from{0};
  Vec3 to{0};
  float radius = 0.05f;
  // When set, it is there only while this is shown: a bag that she may take off.
  Ref<Object> wornWith;

  bool IsThere() const { return bone && (!wornWith || wornWith->IsActive()); }
};

// The unit `direction` of a rod from `pivot`, `length` long and `thickness` in radius, turned about the pivot
// just far enough that it clears the collider. A rod that has sunk in goes to the side of it that `outward`
// points to, when that is given, so that cloth stays over a raised knee rather than slipping under it.
Vec3 Cleared(const SpringCollider& collider, const Vec3& pivot, const Vec3& direction, float length,
             float thickness, const Vec3& outward);

}  // namespace engine
