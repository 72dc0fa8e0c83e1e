#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace game {
class EndingDialogue;
}

namespace endings {

// Watches an ending frame by frame as the player would: whether the one who is named as speaking is in the
// picture while the talk's camera shows her line, which lines the box has shown whole, and whether any text
// fails to fit.
class EndingWatch {
 public:
  explicit EndingWatch(playtest::Driver& driver) : _driver(driver) {}

  game::EndingDialogue& Ending();

  // Plays frames until the condition holds; false if it still doesn't after that long.
  bool PlayUntil(const std::function<bool()>& condition, double seconds);
  bool PlayUntilShown(const std::string& control, double seconds = 300);
  void Play(double seconds);

  // "Rina at (0.93, 0.11) for 'Rina: ...'", one for each line whose speaker was out of the picture.
  std::vector<std::string> unframed;
  std::set<std::string> overflow;
  // Every text that the dialogue box has held.
  std::set<std::string> said;
  // Lines whose speaker was found in the picture.
  int framedLines = 0;

 private:
  void Look();

  playtest::Driver& _driver;
  std::string _lastText;
  int _frames = 0;
};

bool IsVisible(playtest::Driver& driver, const std::string& control);

}  // namespace endings
