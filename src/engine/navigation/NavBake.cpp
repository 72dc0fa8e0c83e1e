/*
 * Builds a Detour navigation mesh from solids by way of Recast, and keeps it for the next call
 * with the same bounds and shapes. On a miss the solids go as boxes into a height field, which is
 * reduced to open floor, split into regions, outlined, cut into polygons and packed as a single
 * Detour tile. Each stage feeds on the one before, so their order is fixed. A stage that fails
 * ends in Fail, while a level with no walkable floor is a valid result: null.
 */
#include "engine/navigation/NavBake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kCell = 0.15f;
constexpr float kCellHeight = 0.05f;
// In cells.
constexpr int kRadius = 2;
// This and the climb count height cells: 30 * 0.05 is 1.5 metres, and 6 * 0.05 is 0.3.
constexpr int kHeadroom = 30;
constexpr int kClimb = 6;
// Islands smaller than this, such as table tops, are nowhere to walk.
constexpr int kLeastIslandCells = 200;
// Smaller regions are joined to a neighbour where possible; 400 cells of 0.15 by 0.15 cover 9
// square metres.
constexpr int kMergedRegionCells = 400;
constexpr int kLongestEdge = 60;
// In cells, so about 0.17 metres, whereas the two detail figures below are in metres.
constexpr float kOutlineError = 1.1f;
constexpr float kSteepestDegrees = 45;
constexpr float kDetailSpacing = 1.2f;
constexpr float kDetailError = 0.15f;

// Corner n of a box lies on the positive side of axis k when bit k of n is set.
constexpr std::array<int, 36> kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                            1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

// The radius widens the box on all sides, so a rounded solid is baked as the box around it. Index
// 5, binary 101, is the corner at +x, -y, +z.
std::array<Vec3, 8> CornersOf(const Convex& solid) {
  std::array<Vec3, 8> corners;
  for (int index = 0; index < 8; ++index) {
    const Vec3 side{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
    corners[index] = solid.center + solid.rotation * (side * (solid.halfSize + solid.radius));
  }
  return corners;
}

void Require(bool succeeded) {
  if (!succeeded) Fail("The navigation mesh could not be built");
}

void Rasterize(rcContext& context, const Convex& solid, rcHeightfield& field) {
  constexpr int kCount = kBoxTriangles.size() / 3;
  const std::array<Vec3, 8> corners = CornersOf(solid);
  std::array<unsigned char, kCount> areas{};
  // The areas start at zero, Recast's unwalkable area, and this marks just the faces that look up
  // within 45 degrees. The others are rasterized as well, because they still block the way.
  rcMarkWalkableTriangles(&context, kSteepestDegrees, &corners[0].x, 8, kBoxTriangles.data(), kCount,
                          areas.data());
  Require(
      rcRasterizeTriangles(&context, &corners[0].x, 8, kBoxTriangles.data(), areas.data(), kCount, field, 1));
}

// Only faces are rasterized, so the inside of a tall block would pass for a room.
void FillIfHollow(rcContext& context, const Convex& solid, rcCompactHeightfield& open) {
  const bool isUpright = (solid.rotation * kUp).y > 0.999f;
  // A gap lower than the headroom needs no filling: the height filter has closed it by now.
  if (!isUpright || 2 * solid.halfSize.y < kHeadroom * kCellHeight) return;
  const std::array<Vec3, 8> corners = CornersOf(solid);
  // Once around the base; in the order 0, 1, 4, 5 the outline would cross itself.
  const std::array<Vec3, 4> footprint{corners[0], corners[1], corners[5], corners[4]};
  // Stopping 0.75 below the top keeps the roof walkable: a block from 0 to 3 is closed from 0 to
  // 2.25.
  rcMarkConvexPolyArea(&context, &footprint[0].x, 4, corners[0].y, corners[2].y - kHeadroom * kCellHeight / 2,
                       RC_NULL_AREA, open);
}

void FindOpenFloor(rcContext& context, const std::vector<Convex>& solids, const Vec3& low, const Vec3& high,
                   rcCompactHeightfield& open) {
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, kCell, kCellHeight));
  for (const Convex& solid : solids) Rasterize(context, solid, field);
  // This opens low obstacles within a climb of walkable floor, such as kerbs. It goes first so
  // that the headroom filter can still close what it opened.
  rcFilterLowHangingWalkableObstacles(&context, kClimb, field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);
  Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, field, open));
  for (const Convex& solid : solids) FillIfHollow(context, solid, open);
  // Two cells, 0.3 metres, come off along walls and edges, so that later searches can treat a
  // walker as a point.
  Require(rcErodeWalkableArea(&context, kRadius, open));
}

std::shared_ptr<const dtNavMesh> ToDetour(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
  // Detour's filter passes a polygon only if it has a flag that the filter includes, so one left
  // at 0 could not be entered.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = kHeadroom * kCellHeight;
  params.walkableRadius = kRadius * kCell;
  params.walkableClimb = kClimb * kCellHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = kCell;
  params.ch = kCellHeight;
  // Detour's tree rounds heights to the cell size and then misses polygons; a plain scan is quick enough.
  params.buildBvTree = false;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  auto mesh = std::make_shared<dtNavMesh>();
  // With this flag the mesh owns `data` and frees it with itself, so nothing here may free it.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

std::shared_ptr<const dtNavMesh> Bake(const std::vector<Convex>& solids, const Vec3& low, const Vec3& high) {
  rcContext context{false};
  rcCompactHeightfield open;
  FindOpenFloor(context, solids, low, high, open);
  Require(rcBuildDistanceField(&context, open));
  Require(rcBuildRegions(&context, open, 0, kLeastIslandCells, kMergedRegionCells));
  rcContourSet outlines;
  Require(rcBuildContours(&context, open, kOutlineError, kLongestEdge, outlines));
  // Detour refuses to pack a mesh without polygons, so going on would turn an empty level into a
  // failure.
  if (outlines.nconts == 0) return nullptr;
  rcPolyMesh polygons;
  Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
  const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail{rcAllocPolyMeshDetail(),
                                                                              rcFreePolyMeshDetail};
  Require(rcBuildPolyMeshDetail(&context, polygons, open, kDetailSpacing, kDetailError, *detail));
  return ToDetour(polygons, *detail);
}

}  // namespace

std::shared_ptr<const dtNavMesh> BakeNavMesh(const std::vector<Convex>& solids, const Vec3& low,
                                             const Vec3& high) {
  static std::map<std::vector<float>, std::shared_ptr<const dtNavMesh>> baked;
  // Six floats for the bounds and 24 for each solid, compared exactly and in order: the same
  // solids listed differently are baked again.
  std::vector<float> key{low.x, low.y, low.z, high.x, high.y, high.z};
  for (const Convex& solid : solids) {
    for (const Vec3& corner : CornersOf(solid)) key.insert(key.end(), {corner.x, corner.y, corner.z});
  }
  const auto [entry, isNew] = baked.try_emplace(std::move(key));
  // Null is remembered too, so a level with nowhere to walk is not baked twice. Without solids,
  // NavMesh::Bake passes a low corner above the high one, from which no grid could be made.
  if (isNew && !solids.empty()) entry->second = Bake(solids, low, high);
  return entry->second;
}

}  // namespace engine
