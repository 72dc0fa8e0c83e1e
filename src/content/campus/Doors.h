// Doors that open and shut: hinged leaves that the rules turn, and glass pairs that slide apart.
#pragma once

#include "content/campus/Campus.h"
#include "content/campus/Kit.h"

namespace content::campus {

// In a doorway `width` wide, whose spot is on the floor in its middle with z through it. The leaf hangs on
// the doorway's left jamb and stands open toward the doorway's -z side by `openTurn` degrees.
SwingDoor AddSwingDoor(Object& parent, const Spot& doorway, float width, float height, const Color& color,
                       float openTurn = 100);
// Closed, in an opening twice SlidingDoor::kTravel wide, with the wall's pockets to either side.
SlidingDoor AddSlidingDoor(Object& parent, const Spot& doorway, float height);

}  // namespace content::campus
