#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Box3.h"

namespace engine {

// Hides the renderers on and below its object unless the camera stands where they can be seen from, so that
// rooms behind walls and floors cost nothing. A renderer obeys the nearest zone above it.
class VisibilityZone final : public Component {
 public:
  bool IsSeenFrom(const Vec3& eye) const {
    const auto holdsEye = [&eye](const Box3& box) { return box.Contains(eye); };
    return (seenFrom.empty() || std::ranges::any_of(seenFrom, holdsEye)) &&
           std::ranges::none_of(hiddenFrom, holdsEye);
  }

  // In world space. With none it is seen from anywhere but `hiddenFrom`.
  std::vector<Box3> seenFrom;
  std::vector<Box3> hiddenFrom;
};

}  // namespace engine
