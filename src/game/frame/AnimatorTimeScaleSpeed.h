#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Keeps the animation of its object at the game's speed.
class AnimatorTimeScaleSpeed final : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Animator> m_Animator;
};

}  // namespace game
