// The seaside town as scenery: meshes and colliders in world space, without any rules. The street, its
// houses, the shop, the station with its train, the seafront and the hills around. The light, the sky, the
// navigation mesh, the people and everything that the rules use are the scene's to add.
#pragma once

#include "content/city/Plan.h"

namespace content::city {

// The same town in the morning and, with lamps and windows lit, in the evening.
struct Hour {
  bool evening = false;
};

// The road, the walks and the plaza, with their kerbs, markings, poles, lamps and machines.
void AddStreet(Scene& scene, Hour hour);
// The houses along the west side, her home among them, with their walls, gates and gardens.
void AddWestSide(Scene& scene, Hour hour);
// The corner shop, open to the street behind its forecourt.
void AddShop(Scene& scene, Hour hour);
// The station building, the stairs, the platform and the train that stands at it.
void AddStation(Scene& scene, Hour hour);
// The promenade, the seawall, the beach, the sea and what floats on it.
void AddSeafront(Scene& scene, Hour hour);
// The hills to the west, the shrine to the south and the houses beyond the railway.
void AddHinterland(Scene& scene, Hour hour);

// All of the above.
void AddTown(Scene& scene, Hour hour);

}  // namespace content::city
