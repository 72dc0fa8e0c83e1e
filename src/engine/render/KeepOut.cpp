#include "engine/render/KeepOut.h"

#include <glm/matrix.hpp>

#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// Pushed out of one shape into the next, as between an arm and its forearm, a point is pushed again.
constexpr int kPasses = 2;
// Metres squared below which a point lies on a rod's line and no side of it is nearest.
constexpr float kOnTheLine = 1e-12f;

// A shape as it stands in the world this frame.
struct Placed {
  Box3 bounds;
  // A rod's ends, or a box's way into its own space and back.
  Vec3 from{0}, to{0};
  float radius = 0;
  Mat4 toWorld{1}, fromWorld{1};
  const Box3* box = nullptr;
};

bool Place(const KeepOut& shape, Placed& placed) {
  if (const Object* bone = shape.bone.Get()) {
    const Transform& world = bone->World();
    placed.from = world.Apply(shape.from);
    placed.to = world.Apply(shape.to);
    placed.radius = shape.radius;
    placed.bounds = {glm::min(placed.from, placed.to) - shape.radius,
                     glm::max(placed.from, placed.to) + shape.radius};
    return true;
  }
  const SkinnedMeshRenderer* carrier = shape.carrier.Get();
  if (!carrier || !carrier->Owner().IsActive() || shape.box.IsEmpty()) return false;
  Mat4 blend{0};
  for (int slot = 0; slot < 4; ++slot) {
    const float weight = shape.skin.weights[slot];
    if (weight <= 0) continue;
    const std::size_t index = shape.skin.bones[slot];
    if (index >= carrier->bones.size() || index >= carrier->inverseBindPoses.size() || !carrier->bones[index])
      return false;
    blend += carrier->bones[index]->World().Matrix() * carrier->inverseBindPoses[index] * weight;
  }
  placed.toWorld = blend;
  placed.fromWorld = glm::inverse(blend);
  placed.box = &shape.box;
  placed.bounds = shape.box.Moved(blend);
  return true;
}

Vec3 NearestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
  const Vec3 along = to - from;
  const float square = glm::dot(along, along);
  return square > 0 ? from + along * Clamp01(glm::dot(point - from, along) / square) : from;
}

void PushOut(const Placed& shape, Vec3& point) {
  if (!shape.box) {
    const Vec3 nearest = NearestOnSegment(point, shape.from, shape.to), off = point - nearest;
    const float square = glm::dot(off, off);
    if (square >= shape.radius * shape.radius || square < kOnTheLine) return;
    point = nearest + off * (shape.radius / std::sqrt(square));
    return;
  }
  Vec3 local = shape.fromWorld * Vec4{point, 1};
  const Box3& box = *shape.box;
  if (!box.Contains(local)) return;
  // Out through the face that is nearest.
  int axis = 0;
  bool low = true;
  float least = local.x - box.min.x;
  for (int each = 0; each < 3; ++each) {
    for (const bool toLow : {true, false}) {
      const float depth = toLow ? local[each] - box.min[each] : box.max[each] - local[each];
      if (depth < least) {
        least = depth;
        axis = each;
        low = toLow;
      }
    }
  }
  local[axis] = low ? box.min[axis] : box.max[axis];
  point = shape.toWorld * Vec4{local, 1};
}

}  // namespace

void KeepOutOf(const std::vector<KeepOut>& shapes, const std::vector<std::uint32_t>& loose,
               std::vector<Vec3>& points) {
  std::vector<Placed> placed;
  placed.reserve(shapes.size());
  for (const KeepOut& shape : shapes) {
    if (!Place(shape, placed.emplace_back())) placed.pop_back();
  }
  if (placed.empty()) return;
  Box3 all;
  for (const Placed& shape : placed) all.Include(shape.bounds);
  for (const std::uint32_t at : loose) {
    if (at >= points.size() || !all.Contains(points[at])) continue;
    Vec3& point = points[at];
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const Placed& shape : placed) {
        if (shape.bounds.Contains(point)) PushOut(shape, point);
      }
    }
  }
}

}  // namespace engine
