#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// A clock on screen that runs from the time the scene sets until five in the afternoon. It is only for show:
// the day moves on at her desk.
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
  void AddMinute();

  float InicialSecond = 1;
  double LastChange = 0;
};

}  // namespace game
