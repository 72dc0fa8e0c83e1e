#pragma once

#include "game/Game.h"

namespace game {

// The arrow that helps with the mess: out to sea while she carries or drags a body, else to the taps while
// she has blood on her.
class ArrowThrow final : public Component {
 public:
  void Update() override;

  Ref<Object> _player;
  Ref<Object> _arrow;
  // Kept level with her along the shore, so that the arrow points straight out to sea.
  Ref<Object> _targetWater;
  Ref<Object> _targetWashHands;
};

}  // namespace game
