// The phone in her hands while the game is paused. Its main screen is the pause panel; it turns sideways
// for the gallery, and a photo can be seen full size over everything.
#pragma once

#include "content/widgets/Widgets.h"

namespace game {
class PauseMenu;
class RovizSmartphone;
}  // namespace game

namespace content {

// The pointers last as long as the scene does.
struct PhoneScreen {
  // The pause panel, hidden at first. It holds the rest.
  Object* root = nullptr;
  // The phone itself. Its Animator has the bool "Rotate", which turns it sideways.
  Object* body = nullptr;
  Object* mainButtons = nullptr;
  // Hidden at first, and lying sideways in the turned phone so that it stands upright.
  Object* gallery = nullptr;
  Label* clock = nullptr;
  Button* resume = nullptr;
};

// Gives the gallery its PhotoPreview.
PhoneScreen AddPhoneScreen(Object& canvas, game::PauseMenu& pause, game::RovizSmartphone& phone);

}  // namespace content
