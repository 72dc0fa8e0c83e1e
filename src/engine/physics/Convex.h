// Exact distances and sweeps for the few shapes that colliders have. An iterative solver is a centimetre
// out on a box the size of a lawn, which is enough to make feet and camera tremble.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// In world space: a box or, when round, everything within `radius` of a segment along its own y axis. That
// covers capsules, spheres and points.
struct Convex {
  static Convex Box(const Vec3& center, const Quat& rotation, const Vec3& halfSize);
  static Convex Capsule(const Vec3& center, const Quat& rotation, float halfLength, float radius);
  static Convex Sphere(const Vec3& center, float radius) { return Capsule(center, kNoRotation, 0, radius); }

  Convex Moved(const Vec3& offset) const;
  // Half the size of the axis-aligned box around it.
  Vec3 Extent() const;

  Vec3 center{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  float radius = 0;
  bool isRound = false;
};

// How a round shape stands to another shape.
struct Gap {
  // Negative where they overlap.
  float distance;
  // On the other shape's surface, and pointing out of it.
  Vec3 point;
  Vec3 normal;
  // The most upward of the faces that meet at the point: the edge of a step belongs to its tread.
  Vec3 faceNormal;
};

struct Impact {
  float travel;
  Gap gap;
};

Gap GapBetween(const Convex& round, const Convex& other);
bool Overlap(const Convex& a, const Convex& b);
// Where a round shape moving along a unit direction first presses against the other.
std::optional<Impact> Sweep(const Convex& round, const Vec3& direction, float distance, const Convex& other);

}  // namespace engine
