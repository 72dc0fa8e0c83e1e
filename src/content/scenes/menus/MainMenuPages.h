// The main menu's interface: the front page, the choice of mode, the chapters, the endings and the settings.
#pragma once

#include "content/Content.h"

namespace game {
class MainMenu;
class PostProcessManager;
}  // namespace game

namespace content {

// Binds every page to `menu`, and gives it its labels, panels and buttons; the settings' choice of effects
// answers to `finish`.
void AddMainMenuPages(Object& canvas, game::MainMenu& menu, game::PostProcessManager& finish);

}  // namespace content
