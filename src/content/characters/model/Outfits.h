#pragma once

#include "content/characters/CharacterLook.h"
#include "engine/render/MeshBuilder.h"

namespace content {

// The whole clothed figure from the neck down, bound to the skeleton in its order.
void ModelOutfit(engine::MeshBuilder& mesh, Outfit outfit, Figure figure, const engine::Color& skin);
// A school bag to wear over any outfit.
void ModelSatchel(engine::MeshBuilder& mesh);

}  // namespace content
