#pragma once

#include "game/Game.h"

namespace game {

// Keeps its object pointing at another, tilting up or down as well: a sign that turns to face her, a light
// that follows a student.
class LookAtObject final : public Component {
 public:
  void Update() override;

  Ref<Object> _target;
};

}  // namespace game
