#pragma once

#include "game/Game.h"

namespace game {

// Trades sharpness for speed: each press fills the screen with fewer pixels.
class ChangeResolutionStart final : public Component {
 public:
  void SetR();

  // Tenths of the current size.
  int resolutionscale = 8;
  // The size before the last scaling.
  int width = 0;
  int height = 0;
};

}  // namespace game
