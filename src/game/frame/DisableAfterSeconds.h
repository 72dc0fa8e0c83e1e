#pragma once

#include "game/Game.h"

namespace game {

// Hides its object a while after each time that it is shown, even if the game is frozen.
class DisableAfterSeconds final : public Component {
 public:
  void OnEnable() override { StartSequence(Hide()); }

  float seconds = 3;

 private:
  Sequence Hide() {
    co_await RealSeconds{seconds};
    Owner().SetActive(false);
  }
};

}  // namespace game
