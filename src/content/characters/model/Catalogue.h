// The meshes and pictures that people are made of. Each is made once, shared by everyone who looks the same,
// and not worked out until it is first drawn.
#pragma once

#include "content/characters/CharacterLook.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::catalogue {

engine::MeshPtr OutfitMesh(Outfit outfit, const CharacterLook& look);
engine::MeshPtr SatchelMesh();
engine::MeshPtr FaceMesh(const CharacterLook& look);
engine::MeshPtr HairMesh(HairStyle style, const CharacterLook& look);
engine::MeshPtr HatMesh(Hat hat);
engine::TexturePtr FaceTexture(Figure figure, const FaceLook& look, bool bloody = false);

}  // namespace content::catalogue
