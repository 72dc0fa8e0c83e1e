// The game started in a process of its own, as a player starts it: the benchmark starts this program again
// with one of the arguments below, and the new process answers with one number on its standard output.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Starts the game as its own main does, presents its first frame, and answers with the steady clock's
// reading at that moment, in nanoseconds.
inline constexpr const char* kLaunchArgument = "--launch-the-game";
// Plays the school, drawing every frame at the screen's usual size, and answers with the most memory that
// the process ever held, in KiB.
inline constexpr const char* kSchoolPeakArgument = "--school-peak";

// Plays the school in the game's own window, paced as the game paces it, and answers with the frames shown a
// second, then the middle and the 99th-percentile time between frames, in microseconds.
inline constexpr const char* kSchoolPacedArgument = "--school-paced";

// Loads the school from no scene, through the engine's loader as the game's own load goes, the first time
// in the run, when its navigation mesh is baked too; answers with the nanoseconds from the request to the
// first frame that she can play.
inline constexpr const char* kSchoolLoadArgument = "--school-load";

// Runs what the argument asks for, with saves in `dataDir`; the exit code, or nothing if the argument is
// not one of the above.
std::optional<int> RunFreshPart(const std::string& argument, const std::string& dataDir);

struct Answer {
  std::chrono::steady_clock::time_point started;
  // The first number of the answer, and all of them.
  long long value = 0;
  std::vector<long long> values;
};

// Starts this program afresh with `argument` and `dataDir`, and waits for its answer; empty if it failed.
std::optional<Answer> StartAfresh(const std::string& argument, const std::string& dataDir);

// Nanoseconds on the steady clock, which every process on the machine shares.
long long Ticks(std::chrono::steady_clock::time_point at);

// A figure from this process's status, such as "VmHWM" or "VmRSS", in KiB.
long long StatusKib(const std::string& field);

}  // namespace bench
