#include "playtest/Places.h"

#include "content/campus/Plan.h"
#include "content/campus/Spots.h"
#include "engine/navigation/NavMesh.h"

namespace playtest {

using namespace engine;

namespace {

// How far from a corner of the grid the floor may be found, in metres.
constexpr float kFloorSearch = 1.5f;

}  // namespace

std::vector<Vec3> PlacesToStand(NavMesh& mesh, float gridMetres) {
  const content::Area grounds{content::plan::kGrounds.west, content::plan::kGrounds.south,
                              content::plan::kBoardwalk.east, content::plan::kGrounds.north};
  std::vector<Vec3> places;
  for (const float level : {0.0f, content::plan::kRoofLevel}) {
    for (float x = grounds.west + gridMetres / 2; x < grounds.east; x += gridMetres) {
      for (float z = grounds.south + gridMetres / 2; z < grounds.north; z += gridMetres) {
        const auto floor = mesh.SamplePosition({x, level, z}, kFloorSearch);
        if (!floor) continue;
        const NavPath path = mesh.FindPath(content::spots::kPlayerStart.position, *floor);
        if (path.complete && Distance(path.corners.back(), *floor) < kFloorSearch) places.push_back(*floor);
      }
    }
  }
  return places;
}

}  // namespace playtest
