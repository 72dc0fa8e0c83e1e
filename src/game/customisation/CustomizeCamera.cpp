/*
 * Eases the camera each frame towards a current position and look point; Start sets both to the
 * initial pair, and the two setters swap in new targets.
 */
#include "game/customisation/CustomizeCamera.h"

#include "game/Movement.h"

namespace game {

void CustomizeCamera::Start() {
  _currentLook = _inicialCameraLook;
  _currentPosition = _inicialCameraPosition;
}

void CustomizeCamera::Update() {
  constexpr float kTurnRate = 3;
  const Quat aim = LookRotation(_currentLook->Position() - _camera->Position());
  _camera->SetRotation(Slerp(_camera->LocalRotation(), aim, DeltaTime() * kTurnRate));
  Glide(*_camera, _currentPosition->Position(), DeltaTime());
}

}  // namespace game
