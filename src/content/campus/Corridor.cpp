// The corridor along the north side, which joins every room, with a sink, the notices and the doors out.
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;

constexpr Area kCorridor{kInside.west, plan::kCorridor.south - kInnerWall / 2, kInside.east, kInside.north};
constexpr float kWall = kInside.north;

}  // namespace

void AddCorridor(Object& building, CampusFittings&) {
  Object& corridor = AddContents(building, {NearTheBuilding()});
  AddFloor(building.AddChild("CorridorFloor"), kCorridor, 0, Surface::kPlanks, game::tag::kWood);
  const Spot& sink = spots::kWashStations[2];
  AddWashingTrough(corridor, {{sink.position.x, 0, kWall}, 180}, 2.0f);
  AddPicture(corridor, {{sink.position.x + 1.6f, 0, kWall}, 180}, Picture::kPoster, {0.6f, 0.8f}, 1.7f);
  AddNoticeBoard(corridor, {{-1, 0, kWall}, 180}, 2.0f, 1.0f, 2.0f);
  AddPicture(corridor, {{9.5f, 0, plan::kCorridor.south + kInnerWall / 2}, 0}, Picture::kFlowerPoster,
             {0.6f, 0.8f}, 1.7f);
  AddPicture(corridor, {{-22, 0, plan::kCorridor.south + kInnerWall / 2}, 0}, Picture::kMap, {1.2f, 0.9f},
             1.6f);
  for (const float x : {-27.5f, 11.5f}) AddPlant(corridor, {x, 0, kWall - 0.35f}, 1.1f);
  // A fire extinguisher in its red box by the stairs.
  AddBlock(corridor, {-16.6f, 0.45f, kWall - 0.12f}, {0.35f, 0.6f, 0.2f}, kCrimson);
  AddCeilingLights(corridor, kCorridor, kCeiling, 1, 12);
}

}  // namespace content::campus
