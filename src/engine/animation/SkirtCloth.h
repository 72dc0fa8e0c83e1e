#pragma once

#include <vector>

#include "engine/animation/Spring.h"

namespace engine {

// Sways the panels of a skirt. Switched off, they simply follow the legs that they hang from.
class SkirtCloth final : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

  std::vector<Spring> panels;
};

}  // namespace engine
