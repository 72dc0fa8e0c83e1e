/*
 * Re-aims every frame, and leaves the rotation alone without a target.
 */
#include "game/frame/LookAtObject.h"

namespace game {

void LookAtObject::Update() {
  if (_target) Owner().LookAt(_target->Position());
}

}  // namespace game
