/*
 * Draws six clip planes from a view-projection matrix and tests boxes against them.
 */
#include "engine/camera/Frustum.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space holds -w <= x <= w, so each sum is zero or more on the inner side.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Box3& box) const {
  if (box.IsEmpty()) return false;
  const Vec4 centre{box.Centre(), 1};
  const Vec3 half = box.Size() / 2.f;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // Adds the box's reach toward the inner side, so it fails only when wholly behind one plane.
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3{plane}), half) >= 0;
  });
}

}  // namespace engine
