// Where the main menu takes place: the roof of the school, over the street that drifts past below.
#pragma once

#include "content/Content.h"

namespace content::stage {

// The roof's floor is at this height, and its edge over the street runs along x at this z.
inline constexpr float kRoofHeight = 7.8f;
inline constexpr float kRoofEdge = 16;
// The middle of the place where the girls stand, on the roof.
inline constexpr Vec3 kGathering{-44, kRoofHeight, 17.5f};
// Where the streets ask for the next one.
inline constexpr Vec3 kStreetTurn{0, 2, 0};

// The building, its roof with the railing, the tank and the stairs' hut, and the sun.
void AddSchoolRoof(Scene& scene);
// All of it: the roof, the streets drifting past below, and the hills beyond.
void AddScenery(Scene& scene);

}  // namespace content::stage
