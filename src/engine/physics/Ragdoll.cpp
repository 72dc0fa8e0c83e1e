/*
 * Holds a figure's limbs and switches their colliders on when nothing poses it any more.
 */
#include "engine/physics/Ragdoll.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Ragdoll::FixedUpdate() {
  if (!fallsWhenUnposed || IsPosed()) return;
  for (const Ref<Rigidbody>& limb : _limbs) limb->Require<Collider>().SetEnabled(true);
  // This happens once per request: colliders that are switched off later stay off until the flag
  // is set again.
  fallsWhenUnposed = false;
}

void Ragdoll::AddLimb(Rigidbody& limb) {
  limb._ragdoll = this;
  _limbs.emplace_back(limb);
}

bool Ragdoll::IsPosed() const {
  return std::ranges::any_of(posers, [](const Ref<Component>& poser) { return poser && poser->IsLive(); });
}

float Ragdoll::Mass() const {
  float total = 0;
  for (const Ref<Rigidbody>& limb : _limbs) total += limb->mass;
  return total;
}

}  // namespace engine
