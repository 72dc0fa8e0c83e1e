#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace game {

// The stage directions of an ending's talk, by line.
class TalkAnimations final : public Component {
 public:
  // The animation bool that the first character, and the second, holds for the length of the line.
  std::vector<std::string> animationName;
  std::vector<std::string> animationName2;
  std::vector<bool> CamLookAtSecondCharacter;
};

}  // namespace game
