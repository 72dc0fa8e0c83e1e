// The main menu's interface: the front page, the choice of mode, the chapters, the endings and the settings.
#pragma once

#include "content/Content.h"

namespace game {
class MainMenu;
}

namespace content {

// Binds every page to `menu`, and gives it its labels, panels and buttons.
void AddMainMenuPages(Object& canvas, game::MainMenu& menu);

}  // namespace content
