// The school's load and its simulation frames, each against its budget. Nothing here is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Budget.h"
#include "engine/core/SceneLoader.h"
#include "game/frame/DayCycle.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest wait, in seconds, from the menu or the train to her first step in the school.
constexpr double kLoadBudgetSeconds = 1;
// Milliseconds of one frame of the rules with all twenty students about.
constexpr double kFrameMedianBudgetMs = 0.5;
constexpr double kFrameP99BudgetMs = 2;
constexpr std::size_t kStudents = 20;

// Each phase of the day is played for this long, at 60 frames a second.
constexpr int kFramesPerPhase = 40 * 60;
constexpr std::string_view kPhases[] = {game::phase::kBeforeClass, game::phase::kLunchTime,
                                        game::phase::kAfterSchool};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The share `rank` (0 to 1) of the way up the sorted figures.
double Percentile(std::vector<double> figures, double rank) {
  std::ranges::sort(figures);
  const auto at = static_cast<std::size_t>(rank * static_cast<double>(figures.size() - 1) + 0.5);
  return figures[at];
}

// From the request to the first frame that she can play, through the engine's loader as the game's own load
// goes. The school's first load in a run also bakes its navigation mesh; the later ones show what is left
// once that and every other cache is warm, so the worst is the one that counts.
void SchoolLoad(benchmark::State& state) {
  std::vector<double> loads;
  for (auto _ : state) {
    playtest::Driver driver{{.scene = ""}};
    auto& loader = driver.GetEngine().Use<engine::SceneLoader>();
    const Clock::time_point start = Clock::now();
    loader.Load("School");
    loader.Advance();
    driver.Frame();
    loads.push_back(SecondsSince(start));
    state.SetIterationTime(loads.back());
    if (driver.SceneName() != "School") state.SkipWithError("the school did not load");
  }
  bench::Report(state, "load_worst", *std::ranges::max_element(loads), kLoadBudgetSeconds, "s");
  state.counters["load_first_s"] = loads.front();
}
BENCHMARK(SchoolLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

// One frame of the rules, the physics, the students and the interface's layout, over the morning walk, the
// lunch break and the way home: every phase begins with the twenty setting out at once.
void SchoolFrame(benchmark::State& state) {
  playtest::Driver driver{{.scene = "School"}};
  if (driver.GetScene().FindAll<game::NpcMain>().size() != kStudents) {
    state.SkipWithError("the school has not got its twenty students");
    return;
  }
  std::vector<double> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto frame = static_cast<int>(frames.size());
    if (frame > 0 && frame % kFramesPerPhase == 0)
      driver.The<game::DayCycle>().ChangeTime(kPhases[frame / kFramesPerPhase % std::size(kPhases)]);
    const Clock::time_point start = Clock::now();
    driver.Frame();
    frames.push_back(SecondsSince(start));
    state.SetIterationTime(frames.back());
  }
  bench::Report(state, "frame_median", Percentile(frames, 0.5) * 1e3, kFrameMedianBudgetMs, "ms");
  bench::Report(state, "frame_p99", Percentile(frames, 0.99) * 1e3, kFrameP99BudgetMs, "ms");
}
BENCHMARK(SchoolFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kFramesPerPhase* static_cast<int>(std::size(kPhases)));

}  // namespace
