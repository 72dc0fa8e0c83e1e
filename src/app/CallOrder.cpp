#include "app/CallOrder.h"

namespace app {

std::vector<std::string> CallOrder() {
  return {
      // Which senpai exists is settled before anyone counts the students.
      "FemaleSenpai",
      // The day begins before class; the city may then say that it is evening.
      "ConfigGame",
      "CityScript",
      // The saved look is loaded before the uniform asks whether she wears an outfit.
      "CharacterCustom",
      "SetUniform",
      // Escape closes the settings first, so that the same press brings the pause panel back.
      "Options",
      "PauseMenu",
      // She moves before anything measures how near she is.
      "PkyController",
      // A weapon put away by the senpai or for a drag has left her hand before the drag asks if she is armed.
      "Senpai",
      "PlayerRaycast",
      "WeaponInventory",
      "PullRagdoll",
      // The meter drains only after everything that fills it has had its turn.
      "Basketball",
      "Prompt",
      // A witness's routine turns her toward the body after her eyes have turned her toward the player.
      "NpcFov",
      "NpcMain",
  };
}

}  // namespace app
