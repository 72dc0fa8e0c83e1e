#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Someone out in the town: they keep doing the one thing that the scene chose for them.
class CityNpc final : public Component {
 public:
  void Start() override;

  Ref<Animator> anim;
  // A bool of their animator that is set for good; empty leaves them at rest.
  std::string AnimationState;
};

}  // namespace game
