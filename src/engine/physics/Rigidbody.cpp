#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/Ragdoll.h"

namespace engine {

Ragdoll* Rigidbody::GetRagdoll() const { return _ragdoll.Get(); }

void Rigidbody::SetVelocity(const Vec3& velocity) {
  _velocity = velocity;
  _pushed = true;
}

// Left to the joints, a blow that is meant for a whole figure would tear the one limb away first.
void Rigidbody::AddImpulse(const Vec3& impulse) {
  if (!_ragdoll) return SetVelocity(_velocity + impulse / mass);
  const Vec3 gain = impulse / _ragdoll->Mass();
  // The struck limb leads a little, which folds the figure around the blow.
  constexpr float kLead = 0.35f;
  const float others = 1 - kLead * mass / std::max(_ragdoll->Mass() - mass, mass);
  for (const Ref<Rigidbody>& limb : _ragdoll->Limbs()) {
    limb->SetVelocity(limb->_velocity + gain * (limb.Get() == this ? 1 + kLead : others));
  }
}

}  // namespace engine
