#pragma once

#include "game/Game.h"

namespace game {

// Turns her head toward something while she isn't busy.
class PlayerHeadIk final : public Component {
 public:
  void OnAnimatorIK() override;

  bool ikActive = true;
  Ref<Object> lookObj;
  // 1 or more turns it all the way.
  float lookWeight = 2;
};

}  // namespace game
