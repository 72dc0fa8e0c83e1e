/*
 * Sets the cursor lock once, at Start, and on mobile then turns itself off.
 */
#include "game/customisation/SetCursorPC.h"

#include "engine/platform/Application.h"

namespace game {

void SetCursorPC::Start() {
  auto& application = Use<Application>();
  application.cursorLocked = !isMouseVisible;
  if (application.IsMobile()) SetEnabled(false);
}

}  // namespace game
