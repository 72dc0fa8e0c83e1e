#include "playtest/Places.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"

namespace playtest {

using namespace engine;

namespace {

// How far from a corner of the grid the floor may be found, and how far apart floors are looked for in
// height, in metres.
constexpr float kFloorSearch = 1.5f;
constexpr float kStoreyMetres = 2.5f;
constexpr float kApart = 1;

}  // namespace

std::vector<Vec3> PlacesToStand(NavMesh& mesh, const Vec3& start, float gridMetres) {
  const auto [low, high] = mesh.Extent();
  std::vector<Vec3> places;
  for (float y = low.y; y <= high.y; y += kStoreyMetres) {
    for (float x = low.x + gridMetres / 2; x < high.x; x += gridMetres) {
      for (float z = low.z + gridMetres / 2; z < high.z; z += gridMetres) {
        const auto floor = mesh.SamplePosition({x, y, z}, kFloorSearch);
        if (!floor ||
            std::ranges::any_of(places, [&](const Vec3& p) { return Distance(p, *floor) < kApart; }))
          continue;
        const NavPath path = mesh.FindPath(start, *floor);
        if (path.complete && Distance(path.corners.back(), *floor) < kFloorSearch) places.push_back(*floor);
      }
    }
  }
  return places;
}

}  // namespace playtest
