#pragma once

#include "game/Game.h"

namespace game {

// A wall clock, whose hour hand jumps to noon at lunch and to four after school.
class ClockSchool final : public Component {
 public:
  void Update() override;

  Ref<Object> _hourHand;
  // For a dial that is read from the other side.
  bool invert = false;
};

}  // namespace game
