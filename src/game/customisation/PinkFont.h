#pragma once

#include "game/Game.h"

namespace game {

// Writes its label in black under the fifth and sixth languages, and in white under the others.
class PinkFont final : public Component {
 public:
  void Update() override;
};

}  // namespace game
