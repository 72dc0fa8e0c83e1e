/*
 * Swaps both pairs so that she and the locker trade uniforms, then destroys the interaction, if
 * there is one, so that it cannot start a second swap.
 */
#include "game/customisation/UniformLocker.h"

#include "game/player/UniversalInteract.h"

namespace game {

void UniformLocker::ChangeUniform() {
  _whiteUniform->SetActive(false);
  _blackUniform->SetActive(true);
  _whiteUniformShow->SetActive(true);
  _blackUniformShow->SetActive(false);
  _magicEffect->SetActive(true);
  if (auto* interact = Get<UniversalInteract>()) interact->Destroy();
}

}  // namespace game
