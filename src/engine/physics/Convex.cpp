/*
 * Measures the gap between a round shape and another shape, tests overlap, and sweeps a round
 * shape along a line to its first contact. A round shape is a core segment along its own y axis,
 * thickened by a radius, so the work is to find the nearest points of the cores and then take off
 * the radii. A gap's normal points from the other shape toward the round one, and its distance is
 * negative when they overlap. Sweep measures that gap again after each advance.
 */
#include "engine/physics/Convex.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;
// A sweep counts as arrived once the gap is this small.
constexpr float kTouching = 2e-4f;
// Each halving doubles the precision: 14 of them narrow a segment to 1/16384 of its length.
constexpr int kBisections = 14;
constexpr int kSweepSteps = 16;

Vec3 HalfSegment(const Convex& round) { return round.rotation * round.halfSize; }

// The point of a segment that is nearest to a convex set. The distance falls and then rises along the
// segment, so the sign of its slope tells which half to keep.
template <class NearestInSet>
Vec3 NearestOnSegment(Vec3 from, Vec3 to, NearestInSet nearestInSet) {
  const Vec3 along = to - from;
  const auto slope = [&](const Vec3& point) { return glm::dot(point - nearestInSet(point), along); };
  // A segment of no length has slope 0 and returns here.
  if (slope(from) >= 0) return from;
  if (slope(to) <= 0) return to;
  for (int step = 0; step < kBisections; ++step) {
    const Vec3 middle = (from + to) / 2.0f;
    (slope(middle) < 0 ? from : to) = middle;
  }
  // The slope at this end is never negative, and it is 0 inside the set. So if the halving hits
  // the set, this end is the one that lies in it, while the other stays outside.
  return to;
}

Gap GapToRound(const Convex& round, const Convex& other) {
  const Vec3 otherHalf = HalfSegment(other);
  // The lower bound keeps the division below defined when the other core is a single point.
  const float lengthSquared = std::max(glm::dot(otherHalf, otherHalf), kTiny);
  const auto onOther = [&](const Vec3& point) {
    const float share = glm::dot(point - other.center, otherHalf) / lengthSquared;
    return other.center + otherHalf * glm::clamp(share, -1.0f, 1.0f);
  };
  const Vec3 half = HalfSegment(round);
  const Vec3 own = NearestOnSegment(round.center - half, round.center + half, onOther);
  const Vec3 core = onOther(own);
  const float apart = Distance(own, core);
  // Cores that cross give no direction, so a fixed one stands in for a division by nearly zero.
  const Vec3 normal = apart > kTiny ? (own - core) / apart : kRight;
  // Cores 0.7 apart with radii 0.5 and 0.3 give a distance of -0.1, an overlap.
  return {apart - round.radius - other.radius, core + normal * other.radius, normal, normal};
}

// A segment that pierces a box leaves it by the face that needs the least push. In the box's space.
Gap GapFromInside(const Convex& round, const Convex& box, const Vec3& center, const Vec3& half) {
  // The push needed along each axis to bring the whole segment out. With box half sizes of 1, an
  // upright half segment of 0.5 and a centre at x = 0.8, these are 0.2, 1.5 and 1, so it leaves by
  // the x face.
  const Vec3 depths = box.halfSize + glm::abs(half) - glm::abs(center);
  int axis = depths.x < depths.y ? 0 : 1;
  if (depths.z < depths[axis]) axis = 2;
  Vec3 normal{0};
  normal[axis] = center[axis] < 0 ? -1.0f : 1.0f;
  Vec3 point = glm::clamp(center, -box.halfSize, box.halfSize);
  point[axis] = normal[axis] * box.halfSize[axis];
  normal = box.rotation * normal;
  return {-depths[axis] - round.radius, box.center + box.rotation * point, normal, normal};
}

Vec3 MostUpwardFace(const Convex& box, const Vec3& localNormal) {
  constexpr float kLeastShare = 0.02f;
  Vec3 best = -kUp;
  for (int axis = 0; axis < 3; ++axis) {
    // A contact on an edge or corner has a share of several faces; a tiny share is taken for
    // rounding. On an unrotated box a normal of (0.8, 0.6, 0) weighs the side face against the top
    // and gives the top, so the edge of a step still counts as floor.
    if (std::abs(localNormal[axis]) < kLeastShare) continue;
    Vec3 face{0};
    face[axis] = glm::sign(localNormal[axis]);
    face = box.rotation * face;
    if (face.y > best.y) best = face;
  }
  return best;
}

Gap GapToBox(const Convex& round, const Convex& box) {
  const Quat toBox = glm::conjugate(box.rotation);
  const Vec3 center = toBox * (round.center - box.center);
  const Vec3 half = toBox * HalfSegment(round);
  // In the box's own space the nearest point is a plain clamp on each axis.
  const auto onBox = [&](const Vec3& point) { return glm::clamp(point, -box.halfSize, box.halfSize); };
  const Vec3 own = NearestOnSegment(center - half, center + half, onBox);
  const Vec3 point = onBox(own);
  const float apart = Distance(own, point);
  // The core touches or pierces the box, so the two points give no usable normal.
  if (apart <= kTiny) return GapFromInside(round, box, center, half);
  const Vec3 normal = (own - point) / apart;
  return {apart - round.radius, box.center + box.rotation * point, box.rotation * normal,
          MostUpwardFace(box, normal)};
}

// Two boxes are apart exactly when a face's axis, or one across an edge of each, separates them.
bool BoxesOverlap(const Convex& a, const Convex& b) {
  const auto reach = [](const Convex& box, const Vec3& axis) {
    return glm::dot(box.halfSize, glm::abs(glm::conjugate(box.rotation) * axis));
  };
  const auto separates = [&](const Vec3& axis) {
    // The edge axes aren't of unit length, but both sides scale alike. Parallel edges give an axis
    // near zero, which kTiny keeps from separating anything through rounding.
    return std::abs(glm::dot(b.center - a.center, axis)) > reach(a, axis) + reach(b, axis) + kTiny;
  };
  for (const Vec3& first : {kRight, kUp, kForward}) {
    if (separates(a.rotation * first) || separates(b.rotation * first)) return false;
    for (const Vec3& second : {kRight, kUp, kForward}) {
      if (separates(glm::cross(a.rotation * first, b.rotation * second))) return false;
    }
  }
  return true;
}

}  // namespace

Convex Convex::Box(const Vec3& center, const Quat& rotation, const Vec3& halfSize) {
  return {center, rotation, halfSize, 0, false};
}

Convex Convex::Capsule(const Vec3& center, const Quat& rotation, float halfLength, float radius) {
  // The half length leaves out the round caps.
  return {center, rotation, {0, halfLength, 0}, radius, true};
}

Convex Convex::Moved(const Vec3& offset) const {
  Convex moved = *this;
  moved.center += offset;
  return moved;
}

Vec3 Convex::Extent() const {
  // Half the size of the upright box around the turned shape. A capsule with half length 0.5 and
  // radius 0.5 gives (0.5, 1, 0.5) standing and (1, 0.5, 0.5) lying along x.
  return glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
         glm::abs(rotation * kForward) * halfSize.z + radius;
}

Gap GapBetween(const Convex& round, const Convex& other) {
  // The first shape must be round, as its half size is read as a segment.
  return other.isRound ? GapToRound(round, other) : GapToBox(round, other);
}

bool Overlap(const Convex& a, const Convex& b) {
  if (a.isRound) return GapBetween(a, b).distance <= 0;
  // The round shape has to go first, so the two are swapped if need be.
  return b.isRound ? GapBetween(b, a).distance <= 0 : BoxesOverlap(a, b);
}

// Each step goes up to the plane that touches the other shape at its nearest point, so it never passes the
// surface, and one step is enough for a flat face.
std::optional<Impact> Sweep(const Convex& round, const Vec3& direction, float distance, const Convex& other) {
  constexpr float kGrazing = 1e-3f;
  float travel = 0;
  Gap gap = GapBetween(round, other);
  for (int step = 0; step < kSweepSteps; ++step) {
    const float closing = -glm::dot(direction, gap.normal);
    // Checked before the distance, so a shape that already overlaps can still move out or along
    // the surface.
    if (closing < kGrazing) return std::nullopt;
    if (gap.distance <= kTouching) break;
    // Aims for half the touching distance, so that a flat face ends the loop at the next check:
    // head on from a gap of 1 it travels 0.9999 and leaves 0.0001.
    travel += (gap.distance - kTouching / 2) / closing;
    if (travel > distance) return std::nullopt;
    gap = GapBetween(round.Moved(direction * travel), other);
  }
  // Also reached when the steps run out, with the last gap measured on the way.
  return Impact{travel, gap};
}

}  // namespace engine
