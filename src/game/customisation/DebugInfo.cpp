#include "game/customisation/DebugInfo.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "game/frame/ConfigGame.h"

namespace game {

void DebugInfo::Start() {
  if (!ConfigGame::isMobile) return;
  _text->SetText("");
  SetEnabled(false);
}

void DebugInfo::FixedUpdate() {
  const Resolution& now = Use<Screen>().Current();
  _text->SetText(fmt::format("Current Resolution: {} x {} @ {}Hz", now.width, now.height, now.refreshRate));
}

}  // namespace game
