#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// Counts a Killer Rush match down, and ends it. It is switched off until the match starts.
class Timer final : public Component {
 public:
  void Update() override;

  // Seconds.
  float remainingTime = 0;
  Ref<Label> text;
};

}  // namespace game
