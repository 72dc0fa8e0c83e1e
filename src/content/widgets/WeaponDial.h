// The weapons that she carries, on screen: a dial on the desktop and a row of slot buttons on a phone. Both
// lie as the D-pad does: her empty hand up, then the slots right, back (down) and left.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "content/widgets/Widgets.h"

namespace content::ui {

// The names of the selections, from her empty hand to the last slot.
inline constexpr std::array<std::string_view, 4> kWeaponSelections{"Hand", "Right", "Back", "Left"};

struct WeaponSlots {
  Object& root;
  // Shows the way that the selection points. On the dial its Animator has the bool "Show", which brings it
  // forward.
  Image& indicator;
  // Each is switched off until a weapon fills its slot.
  std::array<Image*, 3> slots;
};

// In the bottom right corner, and not on a phone.
WeaponSlots AddWeaponDial(Object& parent);

// Above the joystick and the buttons, named "SlotHand", "SlotRight" and so on. `onSlot` hears which selection
// a finger is on, and when it lifts.
WeaponSlots AddTouchSlots(Object& parent, std::function<void(std::string_view selection, bool down)> onSlot);

}  // namespace content::ui
