// A fresh start of the game in a process of its own: the benchmark starts one, and the new process answers
// with the moment that the player first saw something.
#pragma once

#include <optional>
#include <string>

namespace bench {

// The argument that makes this program start the game instead of running the benchmarks.
inline constexpr const char* kLaunchArgument = "--launch-the-game";

// Starts the game as its own main does, with saves in `dataDir`, presents its first frame and prints the
// steady clock's reading at that moment, in nanoseconds. Returns the exit code.
int LaunchTheGame(const std::string& dataDir);

// Seconds from starting this program afresh, with `argument` and saves in `dataDir`, to the reading that it
// printed; empty if it printed none.
std::optional<double> SecondsToAnswer(const std::string& argument, const std::string& dataDir);

}  // namespace bench
