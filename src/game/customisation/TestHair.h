#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Button;
}

namespace game {

class CharacterCustom;

// Lets the player try a hair on before unlocking it. She cannot leave the wardrobe while it is on.
class TestHair final : public Component {
 public:
  void Start() override;

  void SetTestHair(int hairID);

  Ref<CharacterCustom> characterCustom;
  Ref<Button> ReadyButton;

 private:
  std::vector<Ref<Object>> hairs;
};

}  // namespace game
