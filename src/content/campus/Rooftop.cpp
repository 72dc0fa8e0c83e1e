// The rooftop over the hall and the library: a green deck inside a parapet and a tall wire fence, with
// benches, flower boxes, planters, the units that hum, vents, a water tank and the tower's door. Its middle
// stays open, for the lunch crowd and the mini-game.
#include "content/campus/Furniture.h"
#include "content/campus/Outdoor.h"
#include "content/campus/RoofFittings.h"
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

// The gutter along the parapet's foot, where the rain runs off, and the drains it runs to: painted on the
// deck, as the stains and grates of a real roof lie flat on it.
void AddGutters(Object& roof) {
  constexpr float kGutter = 0.14f, kGrate = 0.32f;
  const float west = kDeck.west + kInnerWall / 2, east = kDeck.east - kOuterWall;
  const float south = kDeck.south + kOuterWall, north = kDeck.north - kOuterWall;
  AddScenery(
      roof, "Gutters",
      [=](MeshBuilder& mesh) {
        mesh.Paint(Shaded(kMist, 0.82f));
        mesh.Floor({(west + east) / 2, kLevel, south + kGutter / 2}, {east - west, kGutter});
        mesh.Floor({(west + east) / 2, kLevel, north - kGutter / 2}, {east - west, kGutter});
        mesh.Floor({east - kGutter / 2, kLevel, 0}, {kGutter, north - south - 2 * kGutter});
        mesh.Paint(kIron);
        for (const float x : {-1.0f, 8.5f})
          mesh.Floor({x, kLevel, south + kGutter + kGrate / 2}, {kGrate, kGrate});
        mesh.Floor({east - kGutter - kGrate / 2, kLevel, -6.0f}, {kGrate, kGrate});
      },
      PaintMaterial(), kSmallDistance);
}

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
  AddGutters(roof);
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

// What a school roof carries along its edges, clear of the open middle and of the tower's door: units that
// hum and the duct from them, vents, the water tank in the corner over the sea, and planters with benches
// before them along the south side.
void AddFittings(Object& roof) {
  const float north = kDeck.north - kOuterWall, south = kDeck.south + kOuterWall;
  for (const float x : {9.5f, 11.5f}) AddCoolingUnit(roof, {{x, kLevel, north - 0.55f}, 180});
  AddDuct(roof, {-4, kLevel, north - 0.5f}, {8.2f, kLevel, north - 0.5f});
  for (const Vec3& vent : {Vec3{-6.5f, kLevel, south + 0.7f}, Vec3{13.5f, kLevel, south + 0.7f},
                           Vec3{-9.2f, kLevel, north - 0.7f}, Vec3{-6.2f, kLevel, north - 0.7f}})
    AddRoofVent(roof, vent);
  AddWaterTank(roof, {14.4f, kLevel, 6.3f}, 0.9f, -90);
  int seed = 60;
  for (const Area& planter :
       {Area{-4.5f, south + 0.05f, -1, south + 0.7f}, Area{3.5f, south + 0.05f, 7, south + 0.7f},
        Area{8, south + 0.05f, 12.5f, south + 0.7f}})
    AddPlanterBox(roof, planter, kLevel, ++seed);
  for (const float x : {-2.75f, 10.25f}) AddBench(roof, {{x, kLevel, south + 1.4f}, 0});
  // Two low planters in the open, either side of the way from the tower's door, which break up the deck
  // and leave its middle clear.
  for (const float z : {-2.9f, 2.9f}) AddPlanterBox(roof, {-5, z - 0.3f, -2, z + 0.3f}, kLevel, ++seed);
}

}  // namespace
}  // namespace campus

void AddRooftop(Scene& scene, CampusFittings&) {
  Object& roof = scene.Create("Rooftop");
  campus::AddDeck(roof);
  campus::AddSeats(roof);
  campus::AddFittings(roof);
}

}  // namespace content
