// Her classroom: 25 desks in five rows facing the blackboard at the west end, windows to the south, and
// the cubbies and notices at the back.
#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;

// The inner faces of the walls: the plan's lines run down the middle of an inner wall, so the east
// and north edges come in by half a wall.
constexpr Area kRoom{kInside.west, kInside.south, plan::kClassroom.east - kInnerWall / 2,
                     plan::kClassroom.north - kInnerWall / 2};
// The doorways to the corridor, by their middles, the front one near the blackboard.
constexpr float kFrontDoor = -30.1f;
constexpr float kBackDoor = -17.9f;
constexpr float kBlackboardMiddle = -2.0f;
constexpr Color kDoor = Rgb(0xE8C594);
constexpr Color kCurtain = Rgb(0xFBF3E4);

void AddCorridorWall(Object& room) {
  const float start = kRoom.west;
  // Openings are measured along the wall from its start, so a world x becomes a distance from the
  // west end.
  const auto along = [start](float x) { return x - start; };
  Wall wall{.start = {kRoom.west, 0, plan::kClassroom.north},
            .end = {plan::kClassroom.east, 0, plan::kClassroom.north},
            .height = kCeiling,
            .thickness = kInnerWall,
            .color = kPlaster,
            .openings = Row(along(-28.8f), along(-19.2f), 3, 2.4f, 2.3f, 3.1f),
            .bands = RoomBands(1)};
  // The same middles place the leaves in AddDoors, so the holes and the doors move together.
  for (const float middle : {kFrontDoor, kBackDoor}) {
    wall.openings.push_back(
        {along(middle) - kDoorWidth / 2, along(middle) + kDoorWidth / 2, 0, kDoorHeight, Kind::kDoorway});
  }
  for (const Band& band : RoomBands(-1)) wall.bands.push_back(band);
  AddWall(room, wall);
}

void AddDoors(Object& room, CampusFittings& fittings) {
  for (const float middle : {kFrontDoor, kBackDoor}) {
    fittings.doors.push_back(
        AddSwingDoor(room, {{middle, 0, plan::kClassroom.north}, 0}, kDoorWidth, kDoorHeight, kDoor));
  }
}

// Bunched at the sides of each window of the row.
void AddCurtains(Object& room) {
  AddScenery(
      room, "Curtains",
      [](MeshBuilder& mesh) {
        mesh.Paint(kCurtain);
        for (int window = 0; window < 5; ++window) {
          // Five bays of 3.04 m from x = -31.6 put the middles at -30.08, -27.04, -24, -20.96 and
          // -17.92.
          const float middle = -31.6f + 3.04f * (static_cast<float>(window) + 0.5f);
          for (const float side : {-1.f, 1.f}) {
            const float x = middle + side * 1.32f;
            for (int fold = 0; fold < 3; ++fold) {
              // The middle fold of three stands 3 cm further into the room. The folds reach from
              // 0.75 to 3.1 m, just under the rail.
              mesh.Cylinder({x + 0.07f * (fold - 1), 0.75f, kRoom.south + 0.1f + 0.03f * (fold % 2)}, 0.05f,
                            2.35f, 6);
            }
          }
        }
        mesh.Paint(kSteel).Box({(kRoom.west + kRoom.east) / 2, 3.12f, kRoom.south + 0.1f},
                               {kRoom.Width(), 0.03f, 0.03f});
      },
      nullptr, kIndoorsDistance);
}

void AddFrontOfRoom(Object& room, CampusFittings& fittings) {
  // Yaw 90 turns a spot's +z to the east, into the room; the pieces on the back wall use -90 to
  // face west.
  const Spot board{{kRoom.west, 0, kBlackboardMiddle}, 90};
  AddBlackboard(room, board, 4.2f);
  AddTeachersDesk(room, {{-30.5f, 0, -1.9f}, 90});
  fittings.hourHands.push_back(
      AddWallClock(room, {{kRoom.west + 0.01f, 0, kBlackboardMiddle}, 90}, 2.72f, 0.22f));
  AddPicture(room, {{kRoom.west, 0, -5.6f}, 90}, Picture::kFlowerPoster, {0.7f, 0.9f}, 1.7f);
  AddPicture(room, {{kRoom.west, 0, 1.7f}, 90}, Picture::kPoster, {0.7f, 0.9f}, 1.7f);
  // A cabinet for the brooms in the front corner.
  AddBlock(room, {kRoom.west + 0.3f, 0.9f, kRoom.north - 0.3f}, {0.55f, 1.8f, 0.5f}, Rgb(0xD7DEE8));
}

void AddBackOfRoom(Object& room) {
  // The cubbies end at 1.1 m, which leaves the wall free for the notices from 1.45 m up.
  AddCubbies(room, {{kRoom.east, 0, -2.6f}, -90}, 6.4f);
  AddNoticeBoard(room, {{kRoom.east, 0, -2.6f}, -90}, 3.6f, 1.45f, 2.45f);
  AddPlant(room, {kRoom.east - 0.35f, 0, kRoom.south + 0.4f}, 1.2f);
  AddPlant(room, {kRoom.east - 0.35f, 0, 1.6f}, 1);
}

}  // namespace

void AddClassroom(Object& building, CampusFittings& fittings) {
  Object& room = building.AddChild("Classroom");
  AddFloor(room, kRoom, 0, Surface::kPlanks, game::tag::kWood);
  AddCorridorWall(room);
  AddDoors(room, fittings);
  Object& contents = AddContents(room, {NearTheBuilding()});
  AddCurtains(contents);
  AddFrontOfRoom(contents, fittings);
  AddBackOfRoom(contents);
  // The extra seat / 5 shifts the pattern from one five to the next. Seat 1 gets 7 and with it a
  // pencil case (7 % 5 is 2), but seat 6 gets 43 and none; with seat * 7 alone it would get 42 and
  // match seat 1.
  for (int seat = 0; seat < spots::kSeatCount; ++seat)
    AddDesk(contents, spots::Seat(seat), seat * 7 + seat / 5);
  AddCeilingLights(contents, kRoom, kCeiling, 3, 4);
}

}  // namespace content::campus
