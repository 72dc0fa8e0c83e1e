#pragma once

#include "game/Game.h"

namespace engine {
class OrbitRig;
}

namespace game {

// Zooms the orbit camera with the mouse wheel.
class OrbitCameraZoom final : public Component {
 public:
  void Update() override;

  Ref<OrbitRig> freeLookCamera;
  float minFov = 40;
  float maxFov = 70;
};

}  // namespace game
