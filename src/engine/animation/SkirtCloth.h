#pragma once

#include <vector>

#include "engine/animation/Spring.h"

namespace engine {

// Hangs the panels of a skirt from the hips, keeps them out of the legs, and sways them.
// Switched off, they go back to hanging as they were made.
class SkirtCloth final : public Component {
 public:
  void LateUpdate() override;
  void OnDisable() override;

  // Parents before their children: the panels that hang from the hips, then those that hang from them.
  std::vector<Spring> panels;
  // What they drape over and are pushed aside by: the legs, above all.
  std::vector<SpringCollider> colliders;
  // Without it they still keep out of the colliders, but no longer swing.
  bool sways = true;
};

}  // namespace engine
