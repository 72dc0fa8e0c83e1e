// What a fresh start of the game costs, each in a process of its own as a player's would be: the wait for the
// first frame, with an empty data folder and then with the one that the first start left; the school's
// first load; and the most memory that a day at school, drawn, ever holds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Budget.h"
#include "FreshRun.h"

namespace {

// Seconds from starting the program to its first frame on the screen.
constexpr double kLaunchBudgetSeconds = 0.5;
constexpr double kLoadBudgetSeconds = 1;
constexpr double kPeakBudgetMib = 300;
constexpr double kKibPerMib = 1024;
// A frame or so over the usual screen's 60 a second, for the clock's grain.
constexpr double kShownBudgetFps = 61;
constexpr double kEvenBudget = 1.5;

// A data folder of this run's own, gone again at the end.
struct Folder {
  Folder() { std::filesystem::remove_all(path); }
  ~Folder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(getpid()));
};

// The figure of each fresh run, one a benchmark iteration, by `figure`: seconds when the iteration is timed.
// Empty if a run failed.
std::vector<double> FreshRuns(benchmark::State& state, const char* argument,
                              const std::function<double(const bench::Answer&)>& figure, bool timed) {
  const Folder folder;
  std::vector<double> figures;
  for (auto _ : state) {
    const auto answer = bench::StartAfresh(argument, folder.path.string());
    if (!answer) {
      state.SkipWithError((std::string{"the fresh run failed: "} + argument).c_str());
      return {};
    }
    figures.push_back(figure(*answer));
    if (timed) state.SetIterationTime(figures.back());
  }
  return figures;
}

void LaunchToFirstFrame(benchmark::State& state) {
  const auto seconds = [](const bench::Answer& answer) {
    return static_cast<double>(answer.value - bench::Ticks(answer.started)) * 1e-9;
  };
  const std::vector<double> launches = FreshRuns(state, bench::kLaunchArgument, seconds, true);
  if (launches.empty()) return;
  state.counters["launch_first_s"] = launches.front();
  bench::Report(state, "launch_worst", *std::ranges::max_element(launches), kLaunchBudgetSeconds, "s");
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The school's first load in a run, which also bakes its navigation mesh: the longest wait there is, from
// the menu or the train to her first step in the school.
void SchoolLoad(benchmark::State& state) {
  const auto seconds = [](const bench::Answer& answer) { return static_cast<double>(answer.value) * 1e-9; };
  const std::vector<double> loads = FreshRuns(state, bench::kSchoolLoadArgument, seconds, true);
  if (loads.empty()) return;
  bench::Report(state, "load_worst", *std::ranges::max_element(loads), kLoadBudgetSeconds, "s");
}
BENCHMARK(SchoolLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Frames shown a second in the game's own window, in thousandths, which must not outrun the screen (60 Hz
// where the display reports nothing else), and how even they are: the 99th-percentile time between frames
// against the middle one.
void SchoolPaced(benchmark::State& state) {
  const Folder folder;
  std::vector<long long> figures;
  for (auto _ : state) {
    const auto answer = bench::StartAfresh(bench::kSchoolPacedArgument, folder.path.string());
    if (!answer || answer->values.size() != 3) {
      state.SkipWithError("the paced run failed");
      return;
    }
    figures = answer->values;
  }
  state.counters["frame_middle_ms"] = static_cast<double>(figures[1]) / 1000;
  state.counters["frame_99th_ms"] = static_cast<double>(figures[2]) / 1000;
  bench::Report(state, "frames_shown", static_cast<double>(figures[0]) / 1000, kShownBudgetFps, "fps");
  bench::Report(state, "frame_99th_vs_middle",
                static_cast<double>(figures[2]) / static_cast<double>(figures[1]), kEvenBudget, "times");
}
BENCHMARK(SchoolPaced)->Unit(benchmark::kSecond)->Iterations(1);

void SchoolPeakMemory(benchmark::State& state) {
  const auto mib = [](const bench::Answer& answer) { return static_cast<double>(answer.value) / kKibPerMib; };
  const std::vector<double> peaks = FreshRuns(state, bench::kSchoolPeakArgument, mib, false);
  if (peaks.empty()) return;
  bench::Report(state, "school_peak", *std::ranges::max_element(peaks), kPeakBudgetMib, "MiB");
}
BENCHMARK(SchoolPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
