#pragma once

#include <array>

#include "engine/render/Box3.h"

namespace engine {

// The part of the world that a view takes in.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May also hold for a box just outside a corner of the view.
  bool Touches(const Box3& box) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace engine
