#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

// Shows the screen's resolution on the desktop.
class DebugInfo final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  Ref<Label> _text;
};

}  // namespace game
