#pragma once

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

}  // namespace support
