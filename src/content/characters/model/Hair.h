// Hair and hats are modelled around the centre of the head, facing +z.
#pragma once

#include "content/characters/CharacterLook.h"
#include "content/characters/Skeleton.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// The bones that hair is bound to, in the order that its vertices name them.
inline constexpr Bone kHairBones[] = {Bone::kHead,         Bone::kHairBack,    Bone::kHairLeft,
                                      Bone::kHairRight,    Bone::kHairBackTip, Bone::kHairBackLeft,
                                      Bone::kHairBackRight};

void ModelHair(engine::MeshBuilder& mesh, HairStyle style, const engine::Color& color,
               const engine::Color& accent);
void ModelHat(engine::MeshBuilder& mesh, Hat hat);

}  // namespace content
