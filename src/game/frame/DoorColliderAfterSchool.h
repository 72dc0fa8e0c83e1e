#pragma once

#include "game/Game.h"

namespace game {

// The colliders of its object and its children only stand after school.
class DoorColliderAfterSchool final : public Component {
 public:
  void Update() override;
};

}  // namespace game
