/*
 * Builds the table that ties the names of Buttons.h to devices: a button to a controller button
 * and mostly a key, an axis to one analogue source and, for the two movement axes, to keys too.
 * The names must match Buttons.h letter for letter.
 */
#include "game/Controls.h"

namespace game {

using engine::Analog;
using engine::Key;
using engine::PadButton;

engine::InputMap Controls() {
  // On an axis the first keys pull against the second: A or Left against D or Right. Tab is paired
  // with Back, which has no name here.
  return {
      .buttons =
          {
              {"Interact", Key::kE, PadButton::kX},
              {"Kill", Key::kF, PadButton::kB},
              {"Y", Key::kR, PadButton::kY},
              {"A", Key::kQ, PadButton::kA},
              {"Run", Key::kLeftShift, PadButton::kRightTrigger},
              {"Crouch", Key::kC, PadButton::kLeftStick},
              {"RB", std::nullopt, PadButton::kRightShoulder},
              {"LB", std::nullopt, PadButton::kLeftShoulder},
              {"Start", std::nullopt, PadButton::kStart},
          },
      .axes =
          {
              {"Horizontal", Analog::kLeftStickX, {Key::kA, Key::kLeft}, {Key::kD, Key::kRight}},
              {"Vertical", Analog::kLeftStickY, {Key::kS, Key::kDown}, {Key::kW, Key::kUp}},
              {"Dpad Horizontal", Analog::kDpadX},
              {"Dpad Vertical", Analog::kDpadY},
              {"Mouse X", Analog::kMouseX},
              {"Mouse Y", Analog::kMouseY},
              {"Mouse X Joystick", Analog::kRightStickX},
              {"Mouse Y Joystick", Analog::kRightStickY},
              {"Mouse ScrollWheel", Analog::kWheel},
          },
      .standIns = {{Key::kTab, PadButton::kBack}},
  };
}

}  // namespace game
