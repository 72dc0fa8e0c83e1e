#pragma once

#include "engine/core/Object.h"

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

  void Step(float seconds);
  void Reset();

  // The simulated tip and where it was drawn to last step, in world space.
  Vec3 position{0};
  Vec3 velocity{0};
  Vec3 lastGoal{0};
  bool moving = false;
};

}  // namespace engine
