#pragma once

#include "game/Game.h"

namespace game {

// Keeps its object pointing at another.
class LookAtObject final : public Component {
 public:
  void Update() override {
    if (_target) Owner().LookAt(_target->Position());
  }

  Ref<Object> _target;
};

}  // namespace game
