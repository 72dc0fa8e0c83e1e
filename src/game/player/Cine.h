#pragma once

#include "game/Game.h"

namespace engine {
class OrbitRig;
}

namespace game {

// Sets how fast the mouse and the stick turn the orbit camera. On a phone it mutes them, since drags turn it.
class Cine final : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<OrbitRig> cam;
  // While this is active, the rig listens to its own input on a phone too.
  Ref<Object> Background;
  // For development only: behave as on a phone.
  bool _test = false;

 private:
  float XSensiInicial = 0;
  float YSensiInicial = 0;
};

}  // namespace game
