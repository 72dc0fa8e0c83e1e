#pragma once

#include "game/Game.h"

namespace game {

// Lets the player stand and laugh, which brings her sanity back.
class PlayerLaugh final : public Component {
 public:
  void Update() override;

  Ref<Object> _pauseMenu;
  bool isLaugh = false;

 private:
  bool CanLaugh() const;
  void StartLaugh();
  void StopLaugh();
};

}  // namespace game
