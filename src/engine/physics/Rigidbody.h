#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Ragdoll;

// Lets its object fall, bounce and be pushed. Its shape is the object's first collider, and it only moves
// while that collider is live. Writing the object's position takes it there. Fields may change at any time.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(float kilograms = 1) : mass(kilograms) {}

  // Metres per second, in world space. A velocity given while it is held still waits until it is let go.
  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(const Vec3& velocity);
  // Newton seconds, through the centre of mass. An impulse on a limb throws its whole ragdoll.
  void AddImpulse(const Vec3& impulse);
  // The ragdoll that it is a limb of, or null.
  Ragdoll* GetRagdoll() const;
  // It has come to rest, or is held still.
  bool IsResting() const { return _resting; }

  float mass;
  bool useGravity = true;
  // Held still: it follows its object instead of moving it.
  bool isKinematic = false;
  float friction = 0.7f;
  // From 0, a dead stop, to 1.
  float bounciness = 0;
  // The share of speed and of spin that is lost each second.
  float linearDamping = 0.05f;
  float angularDamping = 0.3f;

 private:
  friend class Figure;
  friend class Ragdoll;

  Ref<Ragdoll> _ragdoll;
  Vec3 _velocity{0};
  bool _pushed = false;
  bool _resting = true;
};

}  // namespace engine
