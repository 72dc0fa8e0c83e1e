#pragma once

#include "game/Game.h"

namespace engine {
class Physics;
}

namespace game {

// Whether she could see a point from her eyes: nothing that blocks sight stands on the line to it, up to
// `slack` metres short of the point, so that whatever the point belongs to never hides it from her. What she
// could not see through a wall she is not called over to, nor offered.
bool InHerSight(engine::Physics& physics, const Object& player, const Vec3& point, float slack);

}  // namespace game
