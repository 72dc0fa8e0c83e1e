#pragma once

#include <vector>

#include "engine/animation/Spring.h"

namespace engine {

// Swings hair and the like after the body has been posed. Switched off, the bones go back to rest.
class SpringBones final : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

  // Parents before their children.
  std::vector<Spring> strands;
  // The body, and what she carries on it, which the strands keep out of.
  std::vector<SpringCollider> colliders;
};

}  // namespace engine
