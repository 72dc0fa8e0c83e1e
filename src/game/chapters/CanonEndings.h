#pragma once

#include "game/Game.h"

namespace game {

// The gentle way through Sakura's chapter: Rina's diary, read at lunch, tells her what to give.
class CanonEndings final : public Component {
 public:
  // Rina's diary has been read.
  static inline bool RinaDiary = false;
};

}  // namespace game
