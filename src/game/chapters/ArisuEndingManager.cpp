/*
 * Starts dialogue 0 as the scene begins, then shows its box.
 */
#include "game/chapters/ArisuEndingManager.h"

#include "game/chapters/TapDialogueSystem.h"

namespace game {

void ArisuEndingManager::Start() {
  dialogue->StartDialogue(0);
  dialogueBox->SetActive(true);
}

}  // namespace game
