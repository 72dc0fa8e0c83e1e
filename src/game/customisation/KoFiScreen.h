#pragma once

#include "game/Game.h"

namespace game {

// The support screen: it thanks the player for a few seconds and then opens the main menu.
class KoFiScreen final : public Component {
 public:
  void Start() override;

 private:
  Sequence ShowThenLeave();
};

}  // namespace game
