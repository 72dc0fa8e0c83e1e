#pragma once

#include <string>

#include "content/widgets/Widgets.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/VirtualButton.h"

namespace content::ui {

// Which buttons lie beside the joystick and the look area.
enum class TouchLayout {
  // Interact, Kill, Y, A, Run, Crouch, laugh, phone and pause.
  kSchool,
  // Interact, Run, Crouch, laugh, phone and pause.
  kStreet,
  kNoButtons
};

struct TouchControls {
  // Holds all of it.
  Object& root;
  Joystick& joystick;
  // Fills the screen behind the rest.
  PointerArea& lookArea;
};

// Add it before the rest of the interface, so that the look area lies under everything else.
TouchControls AddTouchControls(Object& canvas, TouchLayout layout);

// A round see-through button with no behaviour yet: add a VirtualButton, a PointerArea or a Button to it.
Object& AddTouchPad(Object& parent, std::string name, Sprite icon, const Place& place);
// One that holds a named button or a key of the virtual input layer.
VirtualButton& AddTouchButton(Object& parent, std::string name, Sprite icon, VirtualButton::Target target,
                              const Place& place);
// One that calls back, and that stays out of controller navigation.
Button& AddHudButton(Object& parent, std::string name, Sprite icon, Action onClick, const Place& place);

}  // namespace content::ui
