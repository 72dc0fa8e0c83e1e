#include "game/customisation/DebugInfo.h"

#include <fmt/core.h>

#include "engine/locale/Localization.h"
#include "engine/platform/Screen.h"
#include "game/frame/ConfigGame.h"

namespace game {

void DebugInfo::Start() {
  if (!ConfigGame::isMobile) return;
  _text->SetText("");
  SetEnabled(false);
}

// In the player's language, as the rest of the display settings around it are.
void DebugInfo::FixedUpdate() {
  const Resolution& now = Use<Screen>().Current();
  const std::string& lead = Use<Localization>().Get("MainMenuTable", "Current Resolution");
  _text->SetText(fmt::format("{} {} x {} @ {}Hz", lead, now.width, now.height, now.refreshRate));
}

}  // namespace game
