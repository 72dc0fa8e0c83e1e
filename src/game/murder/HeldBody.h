// What carrying and dragging share: the body is in her hands.
#pragma once

#include "game/Game.h"

namespace engine {
class Input;
}

namespace game {

// "A" lets go of a body anywhere but at the water's edge, where it throws it instead; "Crouch" always does.
bool LetGoIsHeld(const Input& input, const Object* player);

}  // namespace game
