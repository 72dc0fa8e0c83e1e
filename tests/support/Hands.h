#pragma once

#include <gtest/gtest.h>

#include <string>

#include "playtest/Driver.h"

namespace support {

// For cases that are played through with each of the player's hands in turn.
inline constexpr playtest::Hands kAllHands[] = {playtest::Hands::kKeyboardAndMouse,
                                                playtest::Hands::kController, playtest::Hands::kTouch};

inline const char* NameOf(playtest::Hands hands) {
  switch (hands) {
    case playtest::Hands::kKeyboardAndMouse:
      return "keyboard and mouse";
    case playtest::Hands::kController:
      return "controller";
    case playtest::Hands::kTouch:
      return "touch";
  }
  return "";
}

// For parameterised tests: "KeyboardAndMouse", "Controller" or "Touch".
inline std::string TestNameOf(const testing::TestParamInfo<playtest::Hands>& info) {
  switch (info.param) {
    case playtest::Hands::kKeyboardAndMouse:
      return "KeyboardAndMouse";
    case playtest::Hands::kController:
      return "Controller";
    case playtest::Hands::kTouch:
      return "Touch";
  }
  return "";
}

}  // namespace support
