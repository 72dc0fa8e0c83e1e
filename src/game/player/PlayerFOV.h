#pragma once

#include "game/Game.h"

namespace game {

// Keeps her from reaching through a wall: it checks the line from her to what she is targeting.
class PlayerFOV final : public Component {
 public:
  // Nothing stood between her and the target at the end of the last frame.
  static inline bool canInteract = false;

  void Start() override { StartSequence(Watch()); }

  // What blocks the line.
  LayerMask defaultMask = 0;
  // The width of the cone in which she can act, in degrees.
  float angle = 360;
  Ref<Object> target;

 private:
  Sequence Watch();
  bool HasClearLine() const;
};

}  // namespace game
