#include "game/murder/Weapon.h"

#include "game/player/PromptLook.h"

namespace game {

// Only its prompt, until the weapons' own turn comes.
void Weapon::Start() {}

void Weapon::FixedUpdate() {}

void Weapon::Update() {}

void Weapon::LightPrompt() {
  if (auto* look = Get<PromptLook>()) look->LightPrompt();
}

void Weapon::ActivePrompt() {}

}  // namespace game
