#pragma once

#include "game/Game.h"

namespace game {

// The open locker in which a black uniform hangs. She can swap hers for it, once a day.
class UniformLocker final : public Component {
 public:
  void ChangeUniform();

  // On the player.
  Ref<Object> _whiteUniform, _blackUniform;
  // In the locker.
  Ref<Object> _whiteUniformShow, _blackUniformShow;
  Ref<Object> _magicEffect;
};

}  // namespace game
