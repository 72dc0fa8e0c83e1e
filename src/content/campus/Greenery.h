// Shrubs and potted plants: round, soft masses of leaves that catch the light on top, instead of faceted
// blobs. Each is drawn into a mesh where it stands, and differs a little by its seed.
#pragma once

#include <optional>

#include "content/campus/Kit.h"

namespace content::campus {

// A bush about `radius` metres across its middle and a little less tall, standing on `foot`.
void DrawShrub(MeshBuilder& mesh, const Vec3& foot, float radius, int seed,
               const Color& leaves = palette::kLeaf);
// A terracotta pot on a saucer with a leafy plant in it, `size` scaling a plant about a metre tall, in
// flower if it is given their colour.
void DrawPottedPlant(MeshBuilder& mesh, const Vec3& foot, float size, int seed,
                     std::optional<Color> flowers = std::nullopt);

}  // namespace content::campus
