// The seaside town behind the main menu: streets that drift slowly past, and the hills that stay.
#pragma once

#include "content/Content.h"

namespace content::town {

// One street runs along x from -kStreetLength to 0 in its own space, with the road down the middle of z.
inline constexpr float kStreetLength = 100;
// Where a street asks for the next one: its child 2 lies one street's length behind it.
inline constexpr float kTriggerAt = -8;

// A street that builds the next when it reaches the object named "Player", each a little different.
Template StreetTemplate();

// The ground under and around the streets, the hills beyond and the sky's light.
void AddCountryside(Scene& scene);

}  // namespace content::town
