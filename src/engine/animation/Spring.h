#pragma once

#include <vector>

#include "engine/animation/SpringCollider.h"

namespace engine {

// A bone that trails behind the motion of its parent and swings back to the identity rotation.
struct Spring {
  Ref<Object> bone;
  // The weighted end, in the bone's space.
  Vec3 tip{0, -0.2f, 0};
  // The pull back to rest per second squared, and the loss of swing per second.
  float stiffness = 70;
  float damping = 9;
  // From 0 to 1: how far the rest direction leans toward straight down when the parent tilts.
  float gravity = 0.7f;
  float maxDegrees = 25;
  // A unit direction in the parent's space in which the tip may not swing, or zero.
  Vec3 blocked{0};
  // Metres from the bone's line to the outside of what it carries, which keeps out of colliders.
  float thickness = 0;
  // In the parent's space: the side of a collider to which the bone goes when it is pushed.
  Vec3 outward{0};
  // Degrees from hanging straight down beyond which nothing turns it, colliders included: cloth falls rather
  // than flies.
  float highestDegrees = 180;

  // Without `swaying` it keeps to where its parent holds it, and only the colliders move it.
  void Step(float seconds, const std::vector<SpringCollider>& colliders = {}, bool swaying = true);
  void Reset();

  // Where its line starts, and the unit direction in which it runs, in world space.
  Vec3 Pivot() const;
  Vec3 Direction() const;
  // Points it that way, as a collider would.
  void Aim(const Vec3& direction);
  // Turns it out of any of the colliders that it has gone into.
  void KeepOutOf(const std::vector<SpringCollider>& colliders);

  // The simulated tip and where it was drawn to last step, in world space.
  Vec3 position{0};
  Vec3 velocity{0};
  Vec3 lastGoal{0};
  bool moving = false;
};

}  // namespace engine
