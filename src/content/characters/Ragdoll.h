#pragma once

#include "content/Content.h"
#include "engine/physics/Ragdoll.h"

namespace content {

// Gives a character's skeleton its limbs: bodies, joints and colliders that start switched off. The hips go
// on the layer that targeting picks, the rest on the characters' layer. Call it while the skeleton is in its
// rest pose and after the root has got its animator and clip player.
engine::Ragdoll& AddRagdoll(engine::Object& root, float kilograms = 45);

}  // namespace content
