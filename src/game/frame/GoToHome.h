#pragma once

#include "game/Game.h"

namespace game {

// The school gate: after school it shows its marker, child 0, and lets her set off for home.
class GoToHome final : public Component {
 public:
  // She is on her way home, so it is evening in the city.
  static inline bool GoHome = false;

  void Update() override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace game
