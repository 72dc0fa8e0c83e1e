#pragma once

#include "game/Game.h"

namespace game {

// Glides the wardrobe's camera from one view of the model to the next.
class CustomizeCamera final : public Component {
 public:
  void Start() override;
  void Update() override;

  void SetNewPosition(Object& t) { _currentPosition = t; }
  void SetNewLook(Object& t) { _currentLook = t; }

  Ref<Object> _camera;
  Ref<Object> _inicialCameraLook;
  Ref<Object> _inicialCameraPosition;

 private:
  Ref<Object> _currentLook;
  Ref<Object> _currentPosition;
};

}  // namespace game
