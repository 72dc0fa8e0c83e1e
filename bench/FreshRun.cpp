/*
 * Holds both ends of a measurement made in a separate process. StartAfresh runs this same
 * executable again with an argument and a data folder, and RunFreshPart turns such an argument
 * into one of the four parts. The part writes its numbers to standard output, which is a pipe back
 * to StartAfresh, and its exit code says whether they count. Nothing else passes between the two
 * processes, so the parts and the parsing must agree on the order and units of the numbers.
 */
#include "FreshRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/App.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Quality.h"
#include "game/frame/DayCycle.h"
#include "playtest/Driver.h"

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds of real time: long enough for the morning to get going and for lunch to be served.
constexpr double kMorningSeconds = 15;
constexpr double kLunchSeconds = 15;
constexpr double kSettleSeconds = 2;
constexpr double kPacedSeconds = 8;

// Everything that the child writes to its standard output.
std::string ReadAll(int from) {
  std::string text;
  std::array<char, 256> chunk{};
  for (ssize_t got; (got = read(from, chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), got);
  return text;
}

int LaunchTheGame(const std::string& dataDir) {
  // As the game's main starts it: a random seed, and sound through the device if there is one.
  app::App game{
      {.dataDir = dataDir, .seed = std::random_device{}(), .sound = engine::EngineConfig::Sound::kDevice}};
  game.OpenWindow();
  game.PlayFrame();
  // This is a reading of the clock and not a duration: whoever started the process subtracts its
  // own earlier reading.
  std::cout << Ticks(Clock::now()) << std::endl;
  return 0;
}

// Plays in real time, in the game's own window, as long as that.
void Play(app::App& game, double seconds) {
  // The clock is checked only between frames, so the last frame may run past the end.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) game.PlayFrame();
}

int PlayTheSchool(const std::string& dataDir) {
  app::App game{{.dataDir = dataDir, .scene = "School"}};
  game.GetEngine().Use<engine::Quality>().SetLevel(0);
  game.OpenWindow();
  Play(game, kMorningSeconds);
  game.GetEngine().Use<engine::SceneLoader>().Active()->Find<game::DayCycle>()->ChangeTime(
      game::phase::kLunchTime);
  Play(game, kLunchSeconds);
  // VmHWM is the kernel's high-water mark of resident memory, so one reading at the end covers
  // startup, the morning and lunch.
  std::cout << StatusKib("VmHWM") << std::endl;
  return 0;
}

int PaceTheSchool(const std::string& dataDir) {
  app::App game{{.dataDir = dataDir, .scene = "School"}};
  game.GetEngine().Use<engine::Quality>().SetLevel(0);
  game.OpenWindow();
  // The first seconds load the scene and let the pacer see how the display behaves.
  Play(game, kSettleSeconds);
  std::vector<Clock::time_point> starts;
  const auto end = Clock::now() + std::chrono::duration<double>(kPacedSeconds);
  while (Clock::now() < end) {
    starts.push_back(Clock::now());
    game.PlayFrame();
  }
  std::vector<long long> gaps;
  // Neighbouring starts give one gap fewer than there are starts, here turned from nanoseconds
  // into microseconds.
  for (std::size_t at = 1; at < starts.size(); ++at)
    gaps.push_back((Ticks(starts[at]) - Ticks(starts[at - 1])) / 1000);
  std::ranges::sort(gaps);
  const double seconds = static_cast<double>(Ticks(starts.back()) - Ticks(starts.front())) * 1e-9;
  // The rate goes out in thousandths of a frame a second, to stay a whole number: 480 gaps over 8
  // seconds print 60000. Of those sorted gaps, index 240 is the middle and 475 the 99th
  // percentile.
  std::cout << std::lround(static_cast<double>(gaps.size()) / seconds * 1000) << ' ' << gaps[gaps.size() / 2]
            << ' ' << gaps[gaps.size() * 99 / 100] << std::endl;
  return 0;
}

int LoadTheSchool(const std::string& dataDir) {
  playtest::Driver driver{{.dataDir = dataDir, .scene = ""}};
  auto& loader = driver.GetEngine().Use<engine::SceneLoader>();
  // The driver is already built by now, so its own startup stays out of the figure.
  const Clock::time_point start = Clock::now();
  loader.Load("School");
  loader.Advance();
  driver.Frame();
  const Clock::time_point end = Clock::now();
  // A non-zero exit makes StartAfresh discard the run, so the time of a load that ended in another
  // scene is not reported.
  if (driver.SceneName() != "School") return 1;
  std::cout << Ticks(end) - Ticks(start) << std::endl;
  return 0;
}

}  // namespace

long long Ticks(Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

long long StatusKib(const std::string& field) {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    // For "VmRSS" the number is read from index 6, just after the colon; stoll skips the blanks
    // before it and stops at the unit.
    if (line.starts_with(field + ":")) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

std::optional<int> RunFreshPart(const std::string& argument, const std::string& dataDir) {
  if (argument == kLaunchArgument) return LaunchTheGame(dataDir);
  if (argument == kSchoolPeakArgument) return PlayTheSchool(dataDir);
  if (argument == kSchoolLoadArgument) return LoadTheSchool(dataDir);
  if (argument == kSchoolPacedArgument) return PaceTheSchool(dataDir);
  return std::nullopt;
}

std::optional<Answer> StartAfresh(const std::string& argument, const std::string& dataDir) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, while its standard error stays where
  // the parent's goes.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::string name = self;
  std::string what = argument;
  std::string where = dataDir;
  std::array<char*, 4> arguments{name.data(), what.data(), where.data(), nullptr};

  // Taken before the spawn, so that creating the process and loading the program count towards the
  // launch time.
  Answer answer{.started = Clock::now()};
  pid_t child = 0;
  const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end before reading, or ReadAll would never see the end of
  // the stream.
  close(pipe[1]);
  const std::string said = started ? ReadAll(pipe[0]) : "";
  close(pipe[0]);
  int status = 0;
  // Waiting comes after reading, since a child that filled the pipe would block and never exit.
  if (started) waitpid(child, &status, 0);
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) return std::nullopt;
  std::istringstream numbers{said};
  // Reading stops at the first thing that is not a number, so stray text printed ahead of the
  // figures leaves the answer empty.
  for (long long number = 0; numbers >> number;) answer.values.push_back(number);
  if (answer.values.empty()) return std::nullopt;
  answer.value = answer.values.front();
  return answer;
}

}  // namespace bench
