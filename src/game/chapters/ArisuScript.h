#pragma once

#include "game/Game.h"

namespace game {

// Arisu's lunch in the library, and the accident among its racks.
class ArisuScript final : public Component {
 public:
  // How far her lunch has gone, 0 to 3; at 3 the afternoon class leads to her ending.
  static inline int currentPhase = 0;
};

}  // namespace game
