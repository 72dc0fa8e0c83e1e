#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class NavMesh;
}

namespace playtest {

// Points of the school, on the grounds, indoors and on the rooftop, that she can walk to from the gate: the
// floor found nearest each corner of a grid `gridMetres` wide.
std::vector<engine::Vec3> PlacesToStand(engine::NavMesh& mesh, float gridMetres);

}  // namespace playtest
