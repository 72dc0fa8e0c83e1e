#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Removes an animated picture once its animation has played, counting from each time that it is shown. Its
// object carries an image and an animator whose controller lists the animation first.
class DestoyAfterAnimation final : public Component {
 public:
  void OnEnable() override;

  // Goes by the clock even while the game is frozen.
  bool RealTime = true;
  // Hides the object instead, so that it can be shown again.
  bool JustDisable = false;

 private:
  Sequence RemoveAfterAnimation();

  Ref<Animator> _anim;
};

}  // namespace game
