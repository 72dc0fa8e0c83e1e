// The settings of a play scene, opened from her phone: how the game looks, sounds and turns.
#pragma once

#include "content/widgets/Widgets.h"

namespace game {
class CheckPostProcessAndroid;
class CineTouch;
class ObjectiveClothes;
class Options;
class PauseMenu;
}  // namespace game

namespace content {

// What the settings' controls answer to. They last as long as the scene does.
struct SettingsOwners {
  game::Options* options = nullptr;
  game::PauseMenu* pause = nullptr;
  game::CheckPostProcessAndroid* finish = nullptr;
  game::CineTouch* look = nullptr;
  // Only at school, where the locker is.
  game::ObjectiveClothes* outfits = nullptr;
};

// Hidden at first. Gives the owners their controls, and returns the panel; its first control is the
// pause menu's `_settingsFirstOption`.
Object& AddSettingsPanel(Object& canvas, const SettingsOwners& owners);

}  // namespace content
