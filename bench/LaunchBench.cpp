// From starting the game to the first frame that the player sees, in a fresh process each time, as a player
// double-clicks it: the first start ever, with an empty data folder, and the starts after it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Budget.h"
#include "Launch.h"

namespace {

// Seconds from starting the program to its first frame on the screen.
constexpr double kLaunchBudgetSeconds = 0.5;

void LaunchToFirstFrame(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vantrel-launch-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::vector<double> launches;
  for (auto _ : state) {
    const auto seconds = bench::SecondsToAnswer(bench::kLaunchArgument, folder.string());
    if (!seconds) {
      state.SkipWithError("the game did not start");
      break;
    }
    launches.push_back(*seconds);
    state.SetIterationTime(*seconds);
  }
  std::filesystem::remove_all(folder);
  if (launches.empty()) return;
  state.counters["launch_first_s"] = launches.front();
  bench::Report(state, "launch_worst", *std::ranges::max_element(launches), kLaunchBudgetSeconds, "s");
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
