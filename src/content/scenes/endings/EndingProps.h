// The small things that the endings' stories turn on. Each is drawn in its own frame, with +z ahead, and
// added as a child of `parent` at the given place.
#pragma once

#include "content/campus/Plan.h"
#include "content/characters/Character.h"

namespace content::endings {

// Tulips in paper, held by the stems at the origin and leaning along +z.
Object& AddBouquet(Object& parent, const Vec3& position, const Quat& rotation = kNoRotation);
// A gardening knife with a wooden handle, held at the origin, its blade along +z.
Object& AddKnife(Object& parent, const Vec3& position, const Quat& rotation = kNoRotation);
// A taped cardboard box standing on the spot, half a metre across.
Object& AddCardboardBox(Object& parent, const Spot& spot);
// A white bandage round the head of someone who was hurt, tied on the head bone.
Object& AddBandage(const Character& body);
// A flat red stain on the floor, `size` metres across.
Object& AddStain(Object& parent, const Vec3& position, float size = 1);

}  // namespace content::endings
