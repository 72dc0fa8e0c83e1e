#pragma once

#include "game/Game.h"

namespace game {

// Frees the cursor for a scene with buttons, or locks it for one without.
class SetCursorPC final : public Component {
 public:
  void Start() override;

  bool isMouseVisible = true;
};

}  // namespace game
