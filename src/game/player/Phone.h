#pragma once

#include "game/Game.h"

namespace game {

// Lets the player take her phone out. She can walk with it, but do nothing else.
class Phone final : public Component {
 public:
  void Update() override;

  // The model in her hand.
  Ref<Object> _phone;
  bool onPhone = false;

 private:
  void SwitchPhone();
  Sequence Lockout();

  bool delay = false;
};

}  // namespace game
