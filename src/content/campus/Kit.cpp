#include "content/campus/Kit.h"

#include <algorithm>
#include <cmath>

#include "content/campus/Signs.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VisibilityZone.h"

namespace content::campus {
namespace {

// Metres. Floors are cut into patches, so that the batches, which gather them by the ones whose middles lie
// in a cell, stay little larger than the cells, and their shade sharp.
constexpr float kFloorPatch = 16;
// Ragdolls sink through thin floors.
constexpr float kFloorDepth = 0.6f;

}  // namespace

MeshRenderer& AddScenery(Object& parent, std::string name, Draw draw, MaterialPtr material,
                         float drawDistance) {
  auto& renderer = AddMesh(parent, std::move(name), MeshBuilder::Lazy(std::move(draw)), std::move(material));
  // Only a renderer that comes back with no material gets this default pair; one given by the
  // caller is left alone.
  if (renderer.materials.empty()) renderer.materials = {Material::Plain(), PictureMaterial()};
  renderer.isStatic = true;
  renderer.drawDistance = drawDistance;
  return renderer;
}

MeshRenderer& AddOverhead(Object& parent, std::string name, Draw draw, MaterialPtr material) {
  MeshRenderer& renderer = AddScenery(parent, std::move(name), std::move(draw), std::move(material));
  renderer.castsShadow = false;
  return renderer;
}

Object& AddContents(Object& parent, std::vector<Box3> seenFrom) {
  Object& contents = parent.AddChild("Contents");
  // The zone sits on the child, so things have to be added to the returned object, not to
  // `parent`, to come under it.
  contents.Add<VisibilityZone>().seenFrom = std::move(seenFrom);
  return contents;
}

Box3 SeenAround(const Area& area, float reach, float height) {
  const Area around = area.Grown(reach);
  return {{around.west, -2, around.south}, {around.east, height, around.north}};
}

void AddWithStandIn(Object& parent, std::string name, Draw near, Draw far, float distance) {
  // `name` is copied here because the next line still needs it. The same distance goes to both
  // meshes, so that the far one takes over where the near one stops; different values would leave
  // a gap or an overlap.
  AddScenery(parent, name, std::move(near), nullptr, distance);
  MeshRenderer& standIn = AddScenery(parent, name + "Far", std::move(far));
  standIn.standInDistance = distance;
  standIn.castsShadow = false;
}

BoxCollider& AddSolid(Object& parent, const Vec3& centre, const Vec3& size, int layer) {
  Object& solid = parent.AddChild("Solid", centre);
  solid.SetLayer(layer);
  // Sizes may arrive negative, as AddSolidBetween subtracts corners in whichever order they are
  // given: from (3, 0, 1) to (1, 2, 4) is (-2, 2, 3), stored as (2, 2, 3).
  return solid.Add<BoxCollider>(glm::abs(size));
}

BoxCollider& AddSolid(Object& parent, const Spot& spot, const Vec3& centre, const Vec3& size, int layer) {
  BoxCollider& box = AddSolid(parent, spot.At(centre), size, layer);
  // `spot.At` moves only the centre. The size is measured along the spot's own axes, so without
  // this turn a long box at a yaw of 90 would lie crosswise to what is drawn.
  box.Owner().SetLocalRotation(Euler(0, spot.yaw, 0));
  return box;
}

BoxCollider& AddSolidBetween(Object& parent, const Vec3& corner, const Vec3& opposite, int layer) {
  return AddSolid(parent, (corner + opposite) / 2.f, opposite - corner, layer);
}

BoxCollider& AddSeat(Object& parent, const Spot& spot, const Vec3& centre, const Vec3& size) {
  constexpr int kBarrier = 1;
  BoxCollider& seat = AddSolid(parent, spot, centre, size, kBarrier);
  // Set after the box is made, so only seats are kept from shaping the navigation mesh; other
  // solids keep the collider's default.
  seat.shapesNavMesh = false;
  return seat;
}

void DrawFloor(MeshBuilder& mesh, const Area& area, float top) {
  mesh.Floor(area.Centre(top), {area.Width(), area.Depth()});
}

void AddFloor(Object& parent, const Area& area, float top, Surface surface, std::string_view tag) {
  // Rounding up keeps patches within kFloorPatch: a width of 40 gives 3 patches of about 13.3. The
  // floor of 1 avoids dividing by zero for an empty area.
  const int across = std::max(1, static_cast<int>(std::ceil(area.Width() / kFloorPatch)));
  const int along = std::max(1, static_cast<int>(std::ceil(area.Depth() / kFloorPatch)));
  for (int column = 0; column < across; ++column) {
    for (int row = 0; row < along; ++row) {
      const float west = area.west + area.Width() * column / across;
      const float south = area.south + area.Depth() * row / along;
      const Area patch{west, south, west + area.Width() / across, south + area.Depth() / along};
      // Floors take shadows; they cast none worth drawing.
      AddScenery(
          parent, "Floor", [patch, top](MeshBuilder& mesh) { DrawFloor(mesh, patch, top); },
          SurfaceMaterial(surface))
          .castsShadow = false;
    }
  }
  // One collider spans the whole area, however many patches are drawn, so there are no joints to
  // catch on. Its centre is half the depth below `top`, which brings its upper face level with the
  // drawn floor.
  BoxCollider& floor =
      AddSolid(parent, area.Centre(top - kFloorDepth / 2), {area.Width(), kFloorDepth, area.Depth()});
  if (!tag.empty()) floor.Owner().SetTag(tag);
}

void AddBlock(Object& parent, const Vec3& centre, const Vec3& size, const Color& color, int layer) {
  AddScenery(parent, "Block", [=](MeshBuilder& mesh) { mesh.Paint(color).Box(centre, size); });
  AddSolid(parent, centre, size, layer);
}

// Returns the parts of `whole` outside the holes, as areas that do not overlap. A 10 by 10 area
// with a hole from 4 to 6 both ways gives four: a full strip south of it, one piece on either
// side, and a full strip north.
std::vector<Area> Without(const Area& whole, const std::vector<Area>& holes) {
  // A grid through every edge: each of its cells is wholly inside a hole or wholly out of all of them.
  std::vector<float> xs{whole.west, whole.east}, zs{whole.south, whole.north};
  for (const Area& hole : holes) {
    for (const float x : {hole.west, hole.east}) {
      // Edges on or beyond the border are dropped, so holes may stick out of `whole` without
      // making cells outside it.
      if (x > whole.west && x < whole.east) xs.push_back(x);
    }
    for (const float z : {hole.south, hole.north}) {
      if (z > whole.south && z < whole.north) zs.push_back(z);
    }
  }
  for (std::vector<float>* edges : {&xs, &zs}) {
    // unique removes only neighbouring duplicates, so the sort must come first. An edge left in
    // twice would make cells of no width.
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  std::vector<Area> left;
  for (std::size_t row = 0; row + 1 < zs.size(); ++row) {
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
      const Area cell{xs[column], zs[row], xs[column + 1], zs[row + 1]};
      // Testing the centre is enough, since no hole's edge runs through the inside of a cell.
      const bool holed =
          std::ranges::any_of(holes, [&](const Area& hole) { return hole.Holds(cell.Centre()); });
      if (holed) continue;
      // Cells side by side in a row join into one.
      if (!left.empty() && left.back().south == cell.south && left.back().east == cell.west) {
        left.back().east = cell.east;
      } else {
        left.push_back(cell);
      }
    }
  }
  return left;
}

Vec3 Corner(const Area& area, float height, bool east, bool north) {
  // With both flags false this is the south-west corner.
  return {east ? area.east : area.west, height, north ? area.north : area.south};
}

}  // namespace content::campus
