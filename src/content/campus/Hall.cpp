// The entrance hall: the glass doors from the front yard, the rows of shoe lockers, and the two wardrobes
// against the south wall, each with room before it for the camera.
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"

namespace content::campus {
namespace {

using namespace palette;

constexpr Area kRoom{plan::kHall.west + kInnerWall / 2, kInside.south, plan::kHall.east - kInnerWall / 2,
                     plan::kHall.north - kInnerWall / 2};
// Steel wardrobes like the two that open, to either side of them.
constexpr float kSpareWardrobes[] = {-9.25f, 1.1f};
// The uniform's wardrobe stands open.
constexpr float kOpenDoor = -110;

void AddWardrobes(Object& hall, CampusFittings& fittings) {
  fittings.outfitLocker = AddWardrobe(hall, "OutfitLocker", spots::kOutfitLocker, 0);
  fittings.uniformLocker = AddWardrobe(hall, "UniformLocker", spots::kUniformLocker, kOpenDoor);
  for (const float x : kSpareWardrobes) AddWardrobe(hall, "Wardrobe", {x, 0, spots::kOutfitLocker.z}, 0);
}

void AddShoeRows(Object& hall) {
  for (const float x : {-8.3f, 0.3f}) AddShoeLockers(hall, {{x, 0, 0.9f}, 90}, 4.2f);
}

void AddWelcome(Object& hall, CampusFittings& fittings) {
  const float door = kRoom.south;
  fittings.hourHands.push_back(AddWallClock(hall, {{plan::kAxis, 0, door + 0.01f}, 0}, 3.0f, 0.26f));
  AddScenery(
      hall, "Mat",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSlate).Box({plan::kAxis, 0.006f, kRoom.south + 1.1f}, {2.8f, 0.012f, 1.8f});
      },
      nullptr, kIndoorsDistance);
  AddWallBench(hall, {{kRoom.west + 0.2f, 0, -2.3f}, 90}, 1.6f);
  AddPicture(hall, {{kRoom.east, 0, -4.0f}, -90}, Picture::kMap, {1.6f, 1.2f}, 1.6f);
  AddPicture(hall, {{kRoom.west, 0, -4.8f}, 90}, Picture::kCrest, {0.7f, 0.7f}, 1.9f);
  AddPlant(hall, {kRoom.east - 0.4f, 0, -1.8f}, 1.3f);
  AddPlant(hall, {-6.4f, 0, kRoom.south + 0.35f}, 1.0f);
}

}  // namespace

void AddHall(Object& building, CampusFittings& fittings) {
  Object& hall = building.AddChild("Hall");
  AddFloor(hall, kRoom, 0, Surface::kHallTiles);
  AddWardrobes(hall, fittings);
  AddShoeRows(hall);
  AddWelcome(hall, fittings);
  AddCeilingLights(hall, kRoom, kCeiling, 3, 3);
}

}  // namespace content::campus
