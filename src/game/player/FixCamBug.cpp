/*
 * Matches the brain to the rig each frame; a missing rig object or OrbitRig counts as off.
 */
#include "game/player/FixCamBug.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"

namespace game {

void FixCamBug::Update() {
  const auto* rig = _freelook ? _freelook->Get<OrbitRig>() : nullptr;
  _brain->SetEnabled(rig && _freelook->IsActive() && rig->IsEnabled());
}

}  // namespace game
