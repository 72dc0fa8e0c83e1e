#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule that is walked through the level: it slides along walls, climbs steps and keeps to the
// floor going down. It has no gravity of its own. Writing the object's position takes it there at once, and
// its height and centre may change at any time.
class CharacterController final : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  bool IsScenery() const override { return false; }

  // Moves as far as it can by a displacement in world space.
  void Move(const Vec3& motion);
  // The last move ended on a floor.
  bool IsGrounded() const { return _grounded; }

  // The highest step that it climbs or follows down.
  float stepOffset = 0.3f;
  // The steepest floor, in degrees.
  float slopeLimit = 50;

 private:
  bool _grounded = false;
};

}  // namespace engine
