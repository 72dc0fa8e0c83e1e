#pragma once

#include <string>

#include "game/Game.h"

namespace game {

// Names the button that a prompt's picture stands for. ConfigGame shows it as a key or a controller button.
class CheckPromptButton final : public Component {
 public:
  // "Interact", "Kill", "Y", "RB" or "LB".
  std::string _inputButtonName;
};

}  // namespace game
