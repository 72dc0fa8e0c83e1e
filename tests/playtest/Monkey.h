// A careless player: random presses of every key, button, stick and finger that the game reads, and random
// presses of whatever control is on the screen, checked once a second for the faults that would end a
// player's evening: a number gone wrong, someone fallen out of the world, a player frozen for good, or a
// screen that never moves on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace playtest {

struct MonkeyRound {
  std::uint64_t seed = 1;
  Hands hands = Hands::kKeyboardAndMouse;
  // One of the game's scenes, or else a scene built by hand.
  std::string scene;
  engine::SceneLoader::Builder custom;
  // Of game time, on the driver's clock.
  double seconds = 10;
};

struct MonkeyReport {
  // Each with the time it was found and the state the driver reported then.
  std::vector<std::string> faults;
  // Scenes that the round passed through, in order, each named once.
  std::vector<std::string> scenes;
  // Times the player quit the game, each followed by a fresh start on the same saves.
  int restarts = 0;
};

// Plays the round on saves in `dataDir`. The same round always plays the same way.
MonkeyReport PlayMonkey(const MonkeyRound& round, const std::string& dataDir);

}  // namespace playtest
