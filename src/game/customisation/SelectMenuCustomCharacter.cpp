/*
 * Opening a menu hides the tab buttons and shows the back button; going back reverses both and
 * hides every menu.
 */
#include "game/customisation/SelectMenuCustomCharacter.h"

#include "engine/ui/Button.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/Picking.h"

namespace game {

// `menu` must be a valid place in _selectMenus. Other menus are not closed here, because
// BackToSelect does that.
void SelectMenuCustomCharacter::SelectMenu(int menu) {
  HideAll(_menuSelectButtons);
  _selectMenus[menu]->SetActive(true);
  _backButton->SetActive(true);
}

void SelectMenuCustomCharacter::BackToSelect() {
  for (const Ref<Object>& button : _menuSelectButtons) button->SetActive(true);
  HideAll(_selectMenus);
  _backButton->SetActive(false);
}

void SelectMenuCustomCharacter::EnableCharacterCustom() {
  cCustom->SetEnabled(true);
  readyButton->interactable = true;
}

}  // namespace game
