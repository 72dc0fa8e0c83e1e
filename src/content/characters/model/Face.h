// A head is modelled around its own centre, facing +z.
#pragma once

#include "content/characters/CharacterLook.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace content {

// Where the features lie, in metres from the centre of the head, and how they map to the face's picture.
namespace face {

// The eye on the +x side.
inline constexpr engine::Vec2 kEye{0.0475f, -0.033f};
inline constexpr engine::Vec2 kIrisRadii{0.0185f, 0.0245f};
inline constexpr float kNoseY = -0.066f;
inline constexpr float kMouthY = -0.089f;

// The picture is square. The face, seen from the front, fills its top; the iris has a square below that.
inline constexpr float kPictureMetres = 0.24f;
inline constexpr float kPictureTopY = 0.02f;
inline constexpr engine::Vec2 kIrisUv{0.5f, 0.82f};
inline constexpr float kIrisUvRadius = 0.16f;

}  // namespace face

// Head, ears, eyes, brows and mouth, with the FaceShape blend shapes.
void ModelFace(engine::MeshBuilder& mesh, const CharacterLook& look);
// What is painted on it: the eyes, a blush, freckles.
engine::TexturePtr PaintFace(Figure figure, const FaceLook& look, bool bloody = false);

}  // namespace content
