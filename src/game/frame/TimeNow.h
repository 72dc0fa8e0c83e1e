#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// A clock on screen that runs from the time the scene sets until five in the afternoon. It is only for show:
// the day moves on at her desk, and when it does the clock starts again from the hour of the new phase.
class TimeNow final : public Component {
 public:
  void Start() override;
  void Update() override;

  int HourInt = 8;
  // The tens and the units of the minutes.
  int FirstMinSlot = 0;
  int SecondMinSlot = 0;
  std::string AmPm = "AM";
  // Seconds of game time to a minute on the clock.
  float SecondsInMin = 1;
  Ref<Label> textTime;

 private:
  void FollowDayPhase();
  void AddMinute();

  float InicialSecond = 1;
  double LastChange = 0;
  // The phase that the clock last kept to.
  std::string _dayPhase;
};

}  // namespace game
