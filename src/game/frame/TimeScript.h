#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// A twelve-hour clock on screen that creeps on from seven in the morning. It is only for show.
class TimeScript final : public Component {
 public:
  void Start() override;
  void Update() override;

  int Hours = 7;
  int Minutes = 0;
  // Game time spent in the current minute.
  float Seconds = 0;
  std::string AMPM = "AM";
  Ref<Label> HourText;

 private:
  void AddMinute();
};

}  // namespace game
