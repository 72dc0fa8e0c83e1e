#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Button;
}

namespace game {

class CharacterCustom;

// The wardrobe's tabs: opens one kind of item at a time.
class SelectMenuCustomCharacter final : public Component {
 public:
  void SelectMenu(int menu);
  void BackToSelect();
  // Ends a try-on: what she has chosen comes back, and she may leave.
  void EnableCharacterCustom();

  std::vector<Ref<Object>> _selectMenus;
  std::vector<Ref<Object>> _menuSelectButtons;
  Ref<Object> _backButton;
  Ref<CharacterCustom> cCustom;
  Ref<Button> readyButton;
};

}  // namespace game
