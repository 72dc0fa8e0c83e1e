#pragma once

#include "game/Game.h"

namespace engine {
class OrbitRig;
}

namespace game {

// Keeps the camera on the struggle while a kill plays.
class KillManager final : public Component {
 public:
  void Update() override;

  Ref<OrbitRig> _freeLook;
  Ref<Object> _camLook;
  Ref<Object> _hipsLook;
  bool killing = false;
};

}  // namespace game
