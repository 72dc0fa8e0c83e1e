#include "game/murder/Weapon.h"

#include "game/player/PromptLook.h"

namespace game {

void Weapon::Start() {}

void Weapon::FixedUpdate() {}

void Weapon::Update() {}

// Until weapons can be taken, one is only pointed out.
void Weapon::ActivePrompt() {}

void Weapon::LightPrompt() {
  if (auto* prompt = Get<PromptLook>()) prompt->LightPrompt();
}

}  // namespace game
