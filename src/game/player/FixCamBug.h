#pragma once

#include "game/Game.h"

namespace engine {
class CameraBrain;
}

namespace game {

// Lets go of the camera whenever the orbit rig is off, so that a conversation or a cut-scene can move it.
class FixCamBug final : public Component {
 public:
  void Update() override;

  Ref<CameraBrain> _brain;
  Ref<Object> _freelook;
};

}  // namespace game
