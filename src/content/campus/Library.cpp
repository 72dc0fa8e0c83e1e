// The library: shelves around the walls and in rows, tables for reading, and the two loose racks by the
// reading corner, which a push from behind tips onto whoever reads there.
#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;

// The corridor and hall walls are centred on the plan's library lines, so the room's north and
// west edges lie half a wall thickness inside them. The other two edges are already the inner
// faces of the outer walls.
constexpr Area kRoom{plan::kLibrary.west + kInnerWall / 2, kInside.south, kInside.east,
                     plan::kLibrary.north - kInnerWall / 2};
constexpr float kDoor = 4.5f;
// The racks stand just east of where she reads, on the edge that they tip over.
constexpr float kRackEdge = 11.7f;
constexpr float kRackWidth = 1.4f;

void AddWalls(Object& room, CampusFittings& fittings) {
  // Openings are measured in metres from the wall's start, which is `kRoom.west` here, so world x
  // has to be shifted before it is used in one.
  const auto along = [](float x) { return x - kRoom.west; };
  Wall corridorSide{.start = {kRoom.west, 0, plan::kLibrary.north},
                    .end = {kRoom.east, 0, plan::kLibrary.north},
                    .height = kCeiling,
                    .thickness = kInnerWall,
                    .openings = {{along(kDoor) - kDoorWidth / 2, along(kDoor) + kDoorWidth / 2, 0,
                                  kDoorHeight, Kind::kDoorway}},
                    .bands = RoomBands(1)};
  // The sills sit at 2.4 m so that the windows clear the bookcases on this wall, which are 2.2 m
  // tall. Taller cases would cover the glass.
  for (const Opening& window : Row(along(6.2f), along(15.4f), 3, 2.4f, 2.4f, 3.1f))
    corridorSide.openings.push_back(window);
  AddWall(room, corridorSide);
  Wall hallSide{.start = {plan::kLibrary.west, 0, kRoom.south},
                .end = {plan::kLibrary.west, 0, plan::kLibrary.north + kInnerWall / 2},
                .height = kCeiling,
                .thickness = kInnerWall,
                .bands = RoomBands(1)};
  // This wall is seen from both sides, so it gets the room's bands a second time with the face
  // reversed.
  for (const Band& band : RoomBands(-1)) hallSide.bands.push_back(band);
  AddWall(room, hallSide);
  fittings.doors.push_back(
      AddSwingDoor(room, {{kDoor, 0, plan::kLibrary.north}, 0}, kDoorWidth, kDoorHeight, kWoodLight));
}

void AddShelves(Object& room) {
  // Cases 1.8 m wide at a pitch of 1.9 m leave 10 cm between neighbours. The first one starts at x
  // 5.7, east of the door centred on 4.5.
  for (const float x : {6.6f, 8.5f, 10.4f, 12.3f, 14.2f})
    AddBookcase(room, {{x, 0, kRoom.north}, 180}, 1.8f, 2.2f);
  for (const float z : {-6.5f, -4.6f, -2.7f, -0.8f, 1.1f})
    AddBookcase(room, {{kRoom.east, 0, z}, -90}, 1.8f, 2.0f);
  for (const float x : {3.5f, 5.6f, 7.7f, 9.8f, 11.9f, 14.0f})
    // Low cases under the windows, over the wooden rail along the wall.
    AddBookcase(room, {{x, 0, kRoom.south}, 0}, 1.9f, kRail + 0.06f);
  for (const float z : {0.5f, -1.6f}) AddBookcase(room, {{11.4f, 0, z - 0.34f}, 0}, 4.0f, 1.7f, true);
}

void AddReadingCorner(Object& room, CampusFittings& fittings) {
  for (const float z : {-5.3f, -3.9f}) {
    // The rack centres are 1.4 m apart, the same as `kRackWidth`, so the spacing and the width
    // have to change together. The last argument differs for each rack: z of -5.3 gives -53, and
    // -3.9 gives -39.
    fittings.bookRacks.push_back(AddBookRack(room, {kRackEdge, 0, z}, kRackWidth, static_cast<int>(z * 10)));
  }
  AddReadingTable(room, {{6, 0, -3.0f}, 0});
  AddReadingTable(room, {{6, 0, -0.4f}, 0});
  // The librarian's counter by the door.
  AddBlock(room, {kRoom.west + 0.3f, 0.5f, 1.6f}, {0.6f, 1.0f, 2.2f}, kWood);
  AddScenery(
      room, "Counter",
      [](MeshBuilder& mesh) {
        mesh.Paint(kWoodLight).Box({kRoom.west + 0.32f, 1.02f, 1.6f}, {0.7f, 0.04f, 2.3f});
        mesh.Paint(kIron).Box({kRoom.west + 0.3f, 1.15f, 1.0f}, {0.25f, 0.2f, 0.3f});
        mesh.Paint(kLemon).Box({kRoom.west + 0.4f, 1.07f, 2.1f}, {0.2f, 0.06f, 0.28f});
      },
      nullptr, kIndoorsDistance);
  AddPlant(room, {kRoom.west + 0.4f, 0, -7.2f}, 1.3f);
  AddPicture(room, {{kRoom.west, 0, -3.0f}, 90}, Picture::kFlowerPoster, {0.8f, 1.0f}, 1.7f);
}

}  // namespace

void AddLibrary(Object& building, CampusFittings& fittings) {
  Object& room = building.AddChild("Library");
  AddFloor(room, kRoom, 0, Surface::kPlanks, game::tag::kWood);
  AddWalls(room, fittings);
  // Shelves, tables and lights hang under this group and are drawn only from near the building.
  // The floor and walls stay on `room`, outside that limit.
  Object& contents = AddContents(room, {NearTheBuilding()});
  AddShelves(contents);
  AddReadingCorner(contents, fittings);
  AddCeilingLights(contents, kRoom, kCeiling, 3, 4);
}

}  // namespace content::campus
