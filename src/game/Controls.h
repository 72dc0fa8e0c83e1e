#pragma once

#include "engine/input/InputMap.h"

namespace game {

// Which key and which controller button stand behind each of the names that the rules read.
engine::InputMap Controls();

}  // namespace game
