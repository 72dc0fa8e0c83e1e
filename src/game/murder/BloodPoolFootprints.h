#pragma once

#include "game/Game.h"

namespace game {

// A pool of blood that gets on the player's shoes.
class BloodPoolFootprints final : public Component {
 public:
  void OnTriggerStay(Collider& other) override;
};

}  // namespace game
