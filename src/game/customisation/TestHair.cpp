/*
 * Turns characterCustom off and blocks the ready button before showing the hair at the given
 * place. EnableCharacterCustom in SelectMenuCustomCharacter does the reverse.
 */
#include "game/customisation/TestHair.h"

#include "engine/ui/Button.h"
#include "game/customisation/CharacterCustom.h"
#include "game/customisation/Picking.h"

namespace game {

void TestHair::Start() { hairs = characterCustom->Hairs; }

void TestHair::SetTestHair(int hairID) {
  characterCustom->SetEnabled(false);
  ReadyButton->interactable = false;
  ShowOnly(hairs, hairID);
}

}  // namespace game
