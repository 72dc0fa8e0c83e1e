#pragma once

#include "game/Game.h"

namespace game {

// Removes an animated picture once its animation has played, counting from each time that it is shown.
class DestoyAfterAnimation final : public Component {
 public:
  void OnEnable() override;

  // Goes by the clock even while the game is frozen.
  bool RealTime = true;
  // Hides the object instead, so that it can be shown again.
  bool JustDisable = false;

 private:
  Sequence RemoveAfter(float seconds);
};

}  // namespace game
