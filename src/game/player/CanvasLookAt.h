#pragma once

#include "game/Game.h"

namespace game {

// Keeps its own element of the interface over something in the world.
class CanvasLookAt final : public Component {
 public:
  void LateUpdate() override;

  Ref<Object> target;
  Vec3 offset{0};
};

}  // namespace game
