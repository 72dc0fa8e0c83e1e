#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

// Pins the limb on this object, at the object's pivot, to the limb above it in a ragdoll. The skin never
// stretches at a joint: only the turn of a jointed bone comes from the simulation.
class CharacterJoint final : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  // This bone's rotation in the space of the connected one, where all three angles are 0.
  Quat restRotation = kNoRotation;
  // How far it may turn from there about its own x, y and z, in degrees. Keep y well within 90.
  Vec3 lowLimit{-30};
  Vec3 highLimit{30};
  // Newton metres of resistance: what tells a body from a rag.
  float stiffness = 0.5f;
};

}  // namespace engine
