// The school's simulation frames, with its own twenty students and with a crowd, each against its budget.
// Nothing here is drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "Budget.h"
#include "BusySchool.h"
#include "content/scenes/school/School.h"
#include "engine/core/SceneLoader.h"
#include "game/frame/DayCycle.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds of one frame of the rules with all twenty students about.
constexpr double kFrameMedianBudgetMs = 0.5;
constexpr double kFrameP99BudgetMs = 2;
constexpr std::size_t kStudents = 20;
// The crowd for the school at ten times its size, and how many times dearer its median frame may be.
constexpr std::size_t kCrowd = 200;
constexpr double kCrowdCostBudget = 12;
constexpr int kCrowdFramesPerPhase = 20 * 60;
constexpr int kCrowdRounds = 3;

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

// Plays the morning walk, the lunch break and the way home, `framesPerPhase` frames each, and times every
// frame: each phase begins with all the students setting out at once.
std::vector<double> PlayTheDay(playtest::Driver& driver, int framesPerPhase) {
  std::vector<double> frames;
  for (const std::string_view phase : kPhases) {
    if (phase != kPhases[0]) driver.The<game::DayCycle>().ChangeTime(phase);
    for (int frame = 0; frame < framesPerPhase; ++frame) {
      const Clock::time_point start = Clock::now();
      driver.Frame();
      frames.push_back(SecondsSince(start));
    }
  }
  return frames;
}

// The school loaded as the game loads it, through the engine's loader, by the builder given for its name.
void LoadSchool(playtest::Driver& driver, engine::SceneLoader::Builder builder) {
  auto& loader = driver.GetEngine().Use<engine::SceneLoader>();
  loader.Register("School", std::move(builder));
  loader.Load("School");
  loader.Advance();
  driver.Frame();
}

// One frame of the rules, the physics, the students and the interface's layout, over the day's phases.
void SchoolFrame(benchmark::State& state) {
  playtest::Driver driver{{.scene = "School"}};
  if (driver.GetScene().FindAll<game::NpcMain>().size() != kStudents) {
    state.SkipWithError("the school has not got its twenty students");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    frames = PlayTheDay(driver, kFramesPerPhase);
    state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0));
  }
  bench::Report(state, "frame_median", Percentile(frames, 0.5) * 1e3, kFrameMedianBudgetMs, "ms");
  bench::Report(state, "frame_p99", Percentile(frames, 0.99) * 1e3, kFrameP99BudgetMs, "ms");
}
BENCHMARK(SchoolFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The same day with ten times the students on the real campus: how much dearer a frame gets with the crowd,
// against the school's own twenty played the same way in the same run. A shared machine is sometimes busy
// with something else for seconds at a time, which would tilt the comparison either way: each school is
// played several times, in turn, and the quietest run of each is compared.
void SchoolCrowdFrame(benchmark::State& state) {
  double ratio = 0;
  for (auto _ : state) {
    double few = INFINITY;
    double many = INFINITY;
    double manySeconds = 0;
    for (int round = 0; round < kCrowdRounds; ++round) {
      {
        playtest::Driver driver{{.scene = ""}};
        LoadSchool(driver, content::BuildSchool);
        few = std::min(few, Percentile(PlayTheDay(driver, kCrowdFramesPerPhase), 0.5));
      }
      playtest::Driver driver{{.scene = ""}};
      LoadSchool(driver,
                 [](engine::Scene& scene) { return bench::BuildBusySchool(scene, kCrowd - kStudents); });
      const std::size_t students = driver.GetScene().FindAll<game::NpcMain>().size();
      if (students != kCrowd) {
        state.SkipWithError("the busy school has not got its crowd");
        return;
      }
      const std::vector<double> frames = PlayTheDay(driver, kCrowdFramesPerPhase);
      manySeconds += std::accumulate(frames.begin(), frames.end(), 0.0);
      many = std::min(many, Percentile(frames, 0.5));
    }
    state.SetIterationTime(manySeconds);
    state.counters["crowd_frame_median_ms"] = many * 1e3;
    state.counters["few_frame_median_ms"] = few * 1e3;
    ratio = many / few;
  }
  bench::Report(state, "crowd_cost", ratio, kCrowdCostBudget, "times");
}
BENCHMARK(SchoolCrowdFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
