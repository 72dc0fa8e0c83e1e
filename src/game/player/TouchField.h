#pragma once

#include "game/Game.h"

namespace game {

// Turns a drag across the PointerArea of its object into a movement for each frame.
class TouchField final : public Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Pixels moved during the last frame; zero while nothing presses it.
  Vec2 TouchDist{0};
  bool Pressed = false;

 private:
  Vec2 PointerOld{0};
  int PointerId = 0;
};

}  // namespace game
