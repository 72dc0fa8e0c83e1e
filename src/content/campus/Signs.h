// The campus's painted pictures, on one sheet so that they all draw together: signs, book spines, the
// writing on the blackboard, the notices, the fronts of machines and the faces of far houses.
#pragma once

#include "content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace content::campus {

enum class Picture {
  kBooks,
  kMoreBooks,
  kChalk,
  kNotices,
  kCrest,
  kLibrarySign,
  kCookingSign,
  kGymSign,
  kVendingFront,
  kPoster,
  kMap,
  kClockFace,
  kHouseFront,
  kShopFront,
  kLifebuoySign,
  kFlowerPoster,
};

// Vertex colour times the picture, with the mesh's own picture positions.
const MaterialPtr& PictureMaterial();
// Pictures are drawn with the second of a renderer's materials, so that they can share a mesh with plain
// surfaces; a renderer with the picture material alone draws them too.
inline constexpr int kPictureSlot = 1;

// A picture on a panel that faces -z in the pen's space, `size` across and centred on `centre`.
void DrawPicture(MeshBuilder& mesh, Picture picture, const Vec3& centre, const Vec2& size);
// Only part of it, given as shares of its width and height from its top left.
void DrawPicturePart(MeshBuilder& mesh, Picture picture, const Vec3& centre, const Vec2& size,
                     const Vec2& from, const Vec2& to);

}  // namespace content::campus
