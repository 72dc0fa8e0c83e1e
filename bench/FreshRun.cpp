#include "FreshRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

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
  std::cout << Ticks(Clock::now()) << std::endl;
  return 0;
}

// Plays in real time, in the game's own window, as long as that.
void Play(app::App& game, double seconds) {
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
  std::cout << StatusKib("VmHWM") << std::endl;
  return 0;
}

int LoadTheSchool(const std::string& dataDir) {
  playtest::Driver driver{{.dataDir = dataDir, .scene = ""}};
  auto& loader = driver.GetEngine().Use<engine::SceneLoader>();
  const Clock::time_point start = Clock::now();
  loader.Load("School");
  loader.Advance();
  driver.Frame();
  const Clock::time_point end = Clock::now();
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
    if (line.starts_with(field + ":")) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

std::optional<int> RunFreshPart(const std::string& argument, const std::string& dataDir) {
  if (argument == kLaunchArgument) return LaunchTheGame(dataDir);
  if (argument == kSchoolPeakArgument) return PlayTheSchool(dataDir);
  if (argument == kSchoolLoadArgument) return LoadTheSchool(dataDir);
  return std::nullopt;
}

std::optional<Answer> StartAfresh(const std::string& argument, const std::string& dataDir) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::string name = self;
  std::string what = argument;
  std::string where = dataDir;
  std::array<char*, 4> arguments{name.data(), what.data(), where.data(), nullptr};

  Answer answer{.started = Clock::now()};
  pid_t child = 0;
  const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  const std::string said = started ? ReadAll(pipe[0]) : "";
  close(pipe[0]);
  int status = 0;
  if (started) waitpid(child, &status, 0);
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty()) return std::nullopt;
  answer.value = std::stoll(said);
  return answer;
}

}  // namespace bench
