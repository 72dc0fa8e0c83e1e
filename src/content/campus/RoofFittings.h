// What stands on a flat school roof besides the people on it: the water tank on its stand, vents, ducts
// and the units that hum, and planters of shrubs. Each is drawn where it stands and given its solid.
#pragma once

#include "content/campus/Kit.h"

namespace content::campus {

// A round tank of `radius` metres on a braced steel stand, with a ladder up its side toward `ladder` (a
// bearing in degrees).
void AddWaterTank(Object& parent, const Vec3& foot, float radius, float ladder);
// A mushroom vent: a pipe with a cap over it.
void AddRoofVent(Object& parent, const Vec3& foot);
// A square duct on low feet from one point to another at the same height, along x or z.
void AddDuct(Object& parent, const Vec3& from, const Vec3& to);
// A unit that hums, with its fan's grille on the side that `yaw` faces, on a low concrete pad.
void AddCoolingUnit(Object& parent, const Spot& spot);
// A long planter box of shrubs, its top at knee height.
void AddPlanterBox(Object& parent, const Area& area, float ground, int seed);

}  // namespace content::campus
