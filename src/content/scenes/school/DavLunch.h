#pragma once

#include "content/scenes/school/School.h"

namespace content {

// Dav's lunch in the gym: the points of her lap, her gym kit, the bag she leaves ("Bag"), the broom to take
// ("Broom") and the place by the gym door where it bars the way ("BroomSpot"), and the fade to her ending.
void AddDavLunch(School& school);

}  // namespace content
