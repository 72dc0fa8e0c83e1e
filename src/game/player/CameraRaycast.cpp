/*
 * Casts a ray from its own object's position along that object's forward, up to `reach`.
 */
#include "game/player/CameraRaycast.h"

#include "engine/physics/Physics.h"

namespace game {

void CameraRaycast::Update() {
  constexpr LayerMask kNothing = 0;
  Use<Physics>().Raycast(Owner().Position(), Owner().Forward(), reach, kNothing);
}

}  // namespace game
