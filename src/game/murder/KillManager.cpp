#include "game/murder/KillManager.h"

#include "engine/camera/OrbitRig.h"
#include "game/frame/ConfigGame.h"

namespace game {

// The camera turns to the two of them while she kills, and back to her once it is over.
void KillManager::Update() {
  if (!_freeLook) return;
  if (ConfigGame::isKilling) {
    _freeLook->lookAt = _hipsLook;
    killing = true;
  } else if (killing) {
    _freeLook->lookAt = _camLook;
    killing = false;
  }
}

}  // namespace game
