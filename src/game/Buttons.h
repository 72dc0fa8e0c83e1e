// The names by which the rules ask for buttons and axes. Controls.cpp says what stands behind each.
#pragma once

#include <string_view>

namespace game::button {

// Controls.cpp spells these names out again instead of using the constants, so a name changed here
// must change there too.
inline constexpr std::string_view kInteract = "Interact";
inline constexpr std::string_view kKill = "Kill";
inline constexpr std::string_view kY = "Y";
inline constexpr std::string_view kA = "A";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kCrouch = "Crouch";
// This one, kLB and kStart have a controller button but no key.
inline constexpr std::string_view kRB = "RB";
inline constexpr std::string_view kLB = "LB";
inline constexpr std::string_view kStart = "Start";

}  // namespace game::button

namespace game::axis {

// Keys drive this axis and kVertical as well as the left stick.
inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kDpadHorizontal = "Dpad Horizontal";
inline constexpr std::string_view kDpadVertical = "Dpad Vertical";
// Mouse and right stick have separate axes for looking, so a rule that serves both must read both.
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kStickLookX = "Mouse X Joystick";
inline constexpr std::string_view kStickLookY = "Mouse Y Joystick";
inline constexpr std::string_view kWheel = "Mouse ScrollWheel";

}  // namespace game::axis
