#pragma once

#include "game/Game.h"

namespace game {

class TouchField;

// Turns a model as the player drags across the screen.
class TouchRotateObject final : public Component {
 public:
  void Update() override;

  Ref<Object> player;
  Ref<TouchField> _touch;
};

}  // namespace game
