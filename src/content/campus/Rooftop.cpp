// The rooftop over the hall and the library: a green deck inside a parapet and a tall wire fence, with
// benches, flower boxes and the tower's door. Its middle stays open, for the lunch crowd and the mini-game.
#include "content/campus/Furniture.h"
#include "content/campus/Outdoor.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "game/Tags.h"

namespace content {
namespace campus {
namespace {

using namespace palette;
using game::layer::kBarrier;

constexpr Area kDeck = plan::kRooftop;
constexpr float kLevel = plan::kRoofLevel;
constexpr float kParapet = 1.0f;
constexpr float kFence = 2.6f;

void AddDeck(Object& roof) {
  // The walls below come up to the deck and carry the parapet: the green coat is laid within them.
  AddFloor(roof,
           {kDeck.west + kInnerWall / 2, kDeck.south + kOuterWall, kDeck.east - kOuterWall,
            kDeck.north - kOuterWall},
           kLevel, Surface::kRoofDeck);
  const float inset = kOuterWall / 2;
  const Vec3 corners[] = {{kDeck.west, kLevel, kDeck.south + inset},
                          {kDeck.east - inset, kLevel, kDeck.south + inset},
                          {kDeck.east - inset, kLevel, kDeck.north - inset},
                          {kDeck.west, kLevel, kDeck.north - inset}};
  for (int side = 0; side < 3; ++side) {
    AddWall(roof, {.start = corners[side],
                   .end = corners[side + 1],
                   .height = kParapet,
                   .thickness = kOuterWall,
                   .color = kFacade,
                   .outside = -1,
                   .bands = {{kParapet - 0.1f, kParapet, kSnow, -1, 0.04f},
                             {kParapet - 0.1f, kParapet, kSnow, 1, 0.04f}}});
  }
  std::vector<Vec3> fence;
  for (const Vec3& corner : corners) fence.push_back(corner + kUp * kParapet);
  AddWireFence(roof, fence, kFence - kParapet);
}

void AddSeats(Object& roof) {
  for (const Spot& bench : spots::kLunchBenches) {
    if (bench.position.y >= plan::kStorey) AddBench(roof, bench);
  }
  // Flower boxes along the east side, by the calming spot, and a second bench beside them.
  const Volume& calm = spots::kCalmingSpots[2];
  const float east = kDeck.east - kOuterWall;
  int seed = 40;
  for (const float z : {calm.centre.z - 2.8f, calm.centre.z, calm.centre.z + 2.8f}) {
    AddFlowerBed(roof, {east - 1.0f, z - 1.2f, east - 0.05f, z + 1.2f}, ++seed, kLevel);
  }
  AddBench(roof, {{east - 0.6f, kLevel, calm.centre.z - 5.6f}, -90});
}

// Units that hum on the roof, and the vents.
void AddMachines(Object& roof) {
  AddScenery(
      roof, "Machines",
      [](MeshBuilder& mesh) {
        for (const float x : {9.5f, 11.3f}) {
          const Vec3 unit{x, kLevel, kDeck.north - 0.8f};
          mesh.Paint(Rgb(0xE9EDF2)).BevelledBox(unit + kUp * 0.4f, {1.5f, 0.8f, 0.6f}, 0.04f);
          mesh.Paint(kSteel).Cylinder(unit + Vec3{0.2f, 0.4f, -0.31f}, 0.28f, 0.01f, 12);
        }
        for (const float x : {-6.5f, 13.5f}) {
          const Vec3 vent{x, kLevel, kDeck.south + 0.9f};
          mesh.Paint(kSteel).Cylinder(vent, 0.2f, 0.7f, 8).Cone(vent + kUp * 0.7f, 0.32f, 0.05f, 0.2f, 8);
        }
      },
      nullptr, 70);
  for (const float x : {9.5f, 11.3f})
    AddSolid(roof, {x, kLevel + 0.4f, kDeck.north - 0.8f}, {1.5f, 0.8f, 0.6f});
  for (const float x : {-6.5f, 13.5f})
    AddSolid(roof, {x, kLevel + 0.45f, kDeck.south + 0.9f}, {0.45f, 0.9f, 0.45f}, kBarrier);
}

}  // namespace
}  // namespace campus

void AddRooftop(Scene& scene, CampusFittings&) {
  Object& roof = scene.Create("Rooftop");
  campus::AddDeck(roof);
  campus::AddSeats(roof);
  campus::AddMachines(roof);
}

}  // namespace content
