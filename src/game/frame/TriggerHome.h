#pragma once

#include <string>

#include "game/Game.h"

namespace game {

// Her front door: reaching it in the evening ends the day. In the morning she is only leaving, and it does
// nothing.
class TriggerHome final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  // The scene that home leads to; the scene sets it.
  std::string SceneHome = "Main Menu";
};

}  // namespace game
