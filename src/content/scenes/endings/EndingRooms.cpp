/*
 * Encloses a rectangular area with four walls, a floor, a lit ceiling and, where asked, a door
 * that is only drawn on. A RoomPlan gives openings from the west or south end of a wall, while the
 * walls are built in one loop round the room, so two of the four lists are turned about on the
 * way. Windows are made blind just before each wall is added.
 */
#include "content/scenes/endings/EndingRooms.h"

#include "content/campus/Furniture.h"
#include "content/campus/Rooms.h"

namespace content::endings {
namespace {

using namespace palette;
using campus::Opening;

constexpr float kDoorWidth = 0.95f;
constexpr float kDoorHeight = 2.05f;

// Takes a copy, so the caller's plan keeps its windows as given; other kinds of opening pass
// through unchanged.
std::vector<Opening> Blinded(std::vector<Opening> openings) {
  for (Opening& opening : openings) {
    if (opening.kind == Opening::Kind::kWindow) opening.kind = Opening::Kind::kBlind;
  }
  return openings;
}

// The same openings counted from the wall's other end.
std::vector<Opening> Reversed(std::vector<Opening> openings, float length) {
  // The ends swap as well as flip, which keeps `from` below `to`. In a wall 4.6 long, 1.629 to
  // 2.829 becomes 1.771 to 2.971.
  for (Opening& opening : openings)
    opening = {length - opening.to, length - opening.from, opening.bottom, opening.top, opening.kind};
  return openings;
}

// Each wall is walked with the room on its left, so that its bands go on the inside.
void AddWalls(Object& room, const RoomPlan& plan) {
  const Area& a = plan.area;
  const auto wall = [&](Vec3 start, Vec3 end, std::vector<Opening> openings) {
    campus::AddWall(room, {.start = start,
                           .end = end,
                           .height = plan.height,
                           .thickness = campus::kInnerWall,
                           .color = plan.walls,
                           .openings = Blinded(std::move(openings)),
                           .bands = campus::RoomBands(1, plan.height, plan.walls)});
  };
  // The loop runs south, east, north, west. The first two walls start at the end their openings
  // are counted from; the last two start at the opposite end and need Reversed.
  wall({a.west, 0, a.south}, {a.east, 0, a.south}, plan.south);
  wall({a.east, 0, a.south}, {a.east, 0, a.north}, plan.east);
  wall({a.east, 0, a.north}, {a.west, 0, a.north}, Reversed(plan.north, a.Width()));
  wall({a.west, 0, a.north}, {a.west, 0, a.south}, Reversed(plan.west, a.Depth()));
}

}  // namespace

Object& AddClosedRoom(Scene& scene, std::string name, const RoomPlan& plan) {
  Object& room = scene.Create(std::move(name));
  AddWalls(room, plan);
  campus::AddFloor(room, plan.area, 0, plan.floor);
  const Area& a = plan.area;
  // The slab's centre is 0.05 above the room's height, so its underside lies exactly there; only
  // that face is drawn. The lambda copies the area and height and does not depend on `plan`
  // lasting.
  campus::AddOverhead(room, "Ceiling", [a, top = plan.height](MeshBuilder& mesh) {
    mesh.Paint(kSnow).Box(a.Centre(top + 0.05f), {a.Width(), 0.1f, a.Depth()}, side::kBottom);
  });
  campus::AddCeilingLights(room, a, plan.height, plan.lampRows, plan.lampsPerRow);
  return room;
}

void AddClosedDoor(Object& room, const Spot& centre, const Color& color) {
  campus::AddScenery(room, "Door", [centre, color](MeshBuilder& mesh) {
    const auto in = mesh.At(centre.position, centre.yaw);
    // The spot lies on the wall's line, so half the wall's thickness brings the door to the inner
    // face. Frame, leaf, pane and handle then stand 0.02, 0.045, 0.055 and 0.09 proud, so none is
    // hidden by the one behind.
    const float inset = campus::kInnerWall / 2;
    // Frame and leaf stand on the floor: neither has an underside to draw.
    mesh.Paint(kSnow).Box({0, kDoorHeight / 2 + 0.03f, inset + 0.01f},
                          {kDoorWidth + 0.12f, kDoorHeight + 0.06f, 0.02f}, side::kNoBottom);
    mesh.Paint(color).Box({0, kDoorHeight / 2, inset + 0.03f}, {kDoorWidth, kDoorHeight, 0.03f},
                          side::kNoBottom);
    mesh.Paint(Rgb(0xCFEFFA)).Box({0, 1.55f, inset + 0.05f}, {0.36f, 0.5f, 0.01f});
    mesh.Paint(kSteel).Box({kDoorWidth / 2 - 0.1f, 1.0f, inset + 0.07f}, {0.04f, 0.18f, 0.04f});
  });
}

}  // namespace content::endings
