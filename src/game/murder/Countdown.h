#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

class PoliceSchool;

// Shows how long she has left to clean up, and brings the police when it runs out.
class Countdown final : public Component {
 public:
  void Update() override;

  Ref<Label> countdownText;
  // In seconds. It never shows, nor falls, below 0.
  float remainingTime = 0;
  Ref<PoliceSchool> _policeSchool;

 private:
  void ShowTimeLeft();

  // The police have been sent for, when the time ran out.
  bool _ranOut = false;
};

}  // namespace game
