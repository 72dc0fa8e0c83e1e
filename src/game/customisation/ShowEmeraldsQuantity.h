#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// The Emerald balance on the wardrobe's screen, and the way back to the main menu.
class ShowEmeraldsQuantity final : public Component {
 public:
  void Update() override;

  void ToMainMenu();

  Ref<Label> _text;
};

}  // namespace game
