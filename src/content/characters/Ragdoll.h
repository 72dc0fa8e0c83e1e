#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/physics/Convex.h"
#include "engine/physics/Ragdoll.h"

namespace content {

enum class Bone;

// Gives a character's skeleton its limbs: bodies, joints and colliders that start switched off. The hips go
// on the layer that targeting picks, the rest on the characters' layer. Call it while the skeleton is in its
// rest pose and after the root has got its animator and clip player.
engine::Ragdoll& AddRagdoll(engine::Object& root, float kilograms = 45);

// The shape that a limb of the ragdoll takes, where the bones of the character at `root` stand now, whether
// or not it has a ragdoll: for judging where two bodies meet.
struct LimbShape {
  Bone bone;
  engine::Convex shape;
};
std::vector<LimbShape> LimbShapes(const engine::Object& root);

}  // namespace content
