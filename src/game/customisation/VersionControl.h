#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

// Shows the game's version in the label on its own object.
class VersionControl final : public Component {
 public:
  void Start() override;

  Ref<Label> _text;
};

}  // namespace game
