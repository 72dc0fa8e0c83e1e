#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

// Goes on a character's root and decides when its limbs are left to physics: when nothing poses them, their
// colliders are on and they aren't kinematic. Until then they cost nothing. It falls from whatever pose it
// is in, and leaves the root where it stood; moving the root afterwards moves the whole figure.
class Ragdoll final : public Component {
 public:
  void FixedUpdate() override;

  // The hips come first, and every other limb after the one that it is joined to.
  void AddLimb(Rigidbody& limb);
  const std::vector<Ref<Rigidbody>>& Limbs() const { return _limbs; }
  bool IsPosed() const;
  float Mass() const;

  // The components that pose the bones while they are live: the animator and the clip player.
  std::vector<Ref<Component>> posers;
  // The limbs' colliders come on by themselves once nothing poses them.
  bool fallsWhenUnposed = false;

 private:
  std::vector<Ref<Rigidbody>> _limbs;
};

}  // namespace engine
