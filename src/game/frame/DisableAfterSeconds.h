#pragma once

#include "game/Game.h"

namespace game {

// Hides its object a while after each time that it is shown, even if the game is frozen. Hiding it sooner
// starts the count afresh at the next showing.
class DisableAfterSeconds final : public Component {
 public:
  void OnEnable() override;

  // Real seconds.
  float seconds = 3;

 private:
  Sequence Hide();
};

}  // namespace game
