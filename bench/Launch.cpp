/*
 * Times how long a new process takes to show its first frame. SecondsToAnswer notes the clock,
 * starts this same executable again and reads its standard output through a pipe. LaunchTheGame is
 * the work for the other side: it prints a clock reading after one frame, and the difference
 * between the two readings is the result.
 */
#include "Launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/App.h"

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

long long Ticks(Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// Everything that the child writes to its standard output.
std::string ReadAll(int from) {
  std::string text;
  std::array<char, 256> chunk{};
  for (ssize_t got; (got = read(from, chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), got);
  return text;
}

}  // namespace

int LaunchTheGame(const std::string& dataDir) {
  // As the game's main starts it: a random seed, and sound through the device if there is one.
  app::App game{
      {.dataDir = dataDir, .seed = std::random_device{}(), .sound = engine::EngineConfig::Sound::kDevice}};
  game.OpenWindow();
  game.PlayFrame();
  // The endl flushes the reading into the pipe at once, before the game is torn down.
  std::cout << Ticks(Clock::now()) << std::endl;
  return 0;
}

std::optional<double> SecondsToAnswer(const std::string& argument, const std::string& dataDir) {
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
  // The argument list takes pointers to writable characters and ends with a null, hence the local
  // copies, which must outlive the spawn.
  std::array<char*, 4> arguments{name.data(), what.data(), where.data(), nullptr};

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // With this end still open here, the read below would wait for ever, even after the child had
  // exited.
  close(pipe[1]);
  const std::string answer = started ? ReadAll(pipe[0]) : "";
  close(pipe[0]);
  int status = 0;
  if (started) waitpid(child, &status, 0);
  if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) return std::nullopt;
  const long long answered = std::stoll(answer);
  // Both readings come from the machine's one steady clock, so a start at 2000000000 and an answer
  // of 2350000000 give 0.35 seconds.
  return static_cast<double>(answered - Ticks(start)) * 1e-9;
}

}  // namespace bench
