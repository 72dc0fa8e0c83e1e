// The keys, buttons and sticks that the engine tells apart.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Named after their place on a US keyboard, so W, A, S and D lie together on every layout.
// clang-format off
enum class Key : std::uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k1, k2, k3, k4, k5, k6, k7, k8, k9, k0,
  kReturn, kEscape, kBackspace, kTab, kSpace,
  kLeft, kRight, kUp, kDown, kHome, kEnd, kPageUp, kPageDown, kDelete, kF12, kLeftShift, kLeftControl,
  kCount
};

enum class PadButton : std::uint8_t {
  kA, kB, kX, kY, kBack, kStart, kLeftStick, kRightStick, kLeftShoulder, kRightShoulder,
  kDpadUp, kDpadDown, kDpadLeft, kDpadRight, kLeftTrigger, kRightTrigger,
  kCount
};
// clang-format on

enum class MouseButton : std::uint8_t { kLeft, kRight, kCount };
enum class Stick : std::uint8_t { kLeft, kRight, kCount };
enum class Device : std::uint8_t { kKeyboard, kMouse, kController, kTouch };

// A press that is over within one frame still reads as `down` and `held` for that frame.
struct ButtonState {
  bool held = false;
  // Went down, or came up, this frame.
  bool down = false;
  bool up = false;
};

// A finger is listed from the frame in which it `began` to the one in which it `ended`, never the same one.
struct Touch {
  int id = 0;
  // Pixels from the bottom left.
  Vec2 position{0};
  bool began = false;
  bool ended = false;
};

}  // namespace engine
