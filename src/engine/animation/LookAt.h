#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

// Turns a posed head toward a world point, sharing the turn with the neck, no farther than a neck can go from
// where the chest (the neck's parent) faces. `weight` runs from 0 to 1.
void TurnHead(Object& neck, Object& head, const Vec3& point, float weight);

}  // namespace engine
