#pragma once

#include "game/Game.h"

namespace game {

// The reach of the frying pan: knocks out every standing student who comes into it.
class AttackTriggerKillerRun final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
