#pragma once

#include "game/Game.h"

namespace game {

// Sights along the camera's view each frame. It asks about no layers and keeps no answer, so it changes
// nothing: a probe left in place for finding what the camera points at.
class CameraRaycast final : public Component {
 public:
  void Update() override;

  // Metres ahead.
  float reach = 10;
};

}  // namespace game
