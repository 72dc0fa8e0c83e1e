#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// A rival who stands in the menu in a pose of her own.
class RivalMenu final : public Component {
 public:
  void Start() override;

  int _idleAnimation = 0;
  Ref<Animator> anim;
};

}  // namespace game
