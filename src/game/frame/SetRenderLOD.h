#pragma once

#include "game/Game.h"

namespace game {

// Stops drawing a small thing once it is far away.
class SetRenderLOD final : public Component {
 public:
  void Start() override;

  // Treats every rendered object below as a small thing of its own.
  bool MultiRendersInChild = false;
};

}  // namespace game
