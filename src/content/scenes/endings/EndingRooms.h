// Rooms of the school that only an ending sees, closed on every side so that no view leads out of them:
// walls with their windows and doors, a floor, a ceiling and its lamps, all in world space.
#pragma once

#include <vector>

#include "content/campus/Surfaces.h"
#include "content/campus/Walls.h"

namespace content::endings {

// The openings of each wall, in metres along it, counted from its west end for the south and north walls
// and from its south end for the west and east ones. Windows on the walls of a closed room are blind: a
// pane of frosted glass.
struct RoomPlan {
  Area area;
  float height = 3;
  campus::Surface floor = campus::Surface::kPlanks;
  Color walls = palette::kPlaster;
  std::vector<campus::Opening> south, east, north, west;
  int lampRows = 1;
  int lampsPerRow = 2;
};

// Returns the room's root, at the origin and unrotated, for the furniture that is drawn in world space.
Object& AddClosedRoom(Scene& scene, std::string name, const RoomPlan& plan);

// A closed door drawn flat on a wall's inner face, `centre` at its foot and facing the way of the spot.
void AddClosedDoor(Object& room, const Spot& centre, const Color& color);

}  // namespace content::endings
