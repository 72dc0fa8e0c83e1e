#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class NavMesh;
}

namespace playtest {

// Points of a place, on every floor of it, that she can walk to from `start`: the floor found nearest each
// corner of a grid `gridMetres` wide over everything walkable, one point to a metre at most.
std::vector<engine::Vec3> PlacesToStand(engine::NavMesh& mesh, const engine::Vec3& start, float gridMetres);

}  // namespace playtest
