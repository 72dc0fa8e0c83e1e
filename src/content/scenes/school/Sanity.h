#pragma once

#include "content/scenes/school/School.h"

namespace content {

// Her sanity, its meter under the clock, the camera the kill turns, and the three calming places: the shrine,
// the arbour by the sea and the rooftop flower beds.
void AddSanity(School& school);

// The pieces of it, for places of their own.
void AddSanityOnPlayer(Walkable& walkable);
Object& AddCalmingSpot(Walkable& walkable, const Vec3& floor);

}  // namespace content
