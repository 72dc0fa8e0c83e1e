#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

// A box along the axes. It starts out empty.
struct Box3 {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Box3 Around(const Vec3& centre, const Vec3& size) {
    return {centre - size / 2.f, centre + size / 2.f};
  }

  bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  // 0 for a point inside.
  float DistanceTo(const Vec3& point) const { return Distance(point, glm::clamp(point, min, max)); }
  bool Contains(const Vec3& point) const { return !IsEmpty() && point == glm::clamp(point, min, max); }
  bool Touches(const Box3& other) const {
    return !Box3{glm::max(min, other.min), glm::min(max, other.max)}.IsEmpty();
  }

  void Include(const Vec3& point) { Include(Box3{point, point}); }
  void Include(const Box3& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  // The smallest box that holds this one after it has been moved.
  Box3 Moved(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    return Around(matrix * Vec4{Centre(), 1},
                  glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z);
  }
  Box3 Moved(const Transform& transform) const { return Moved(transform.Matrix()); }
};

}  // namespace engine
