#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "Budget.h"

#include "engine/core/Random.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/KillerRush/Timer.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

// The busiest match there can be: the entrance at its cap of sixty, ten of whom lie knocked out.
constexpr std::size_t kCrowd = 60;
constexpr std::size_t kLying = 10;
// Milliseconds of one frame of the match, at its middle.
constexpr double kFrameMedianBudgetMs = 2;
// Five minutes of play at 60 frames a second, after two seconds for the crowd to fill.
constexpr int kSettleFrames = 120;
constexpr int kTimedFrames = 5 * 3600;

// Tops the crowd up as the spawning would, and knocks out the next standing student whenever fewer than ten
// lie about, so that there is always one in flight.
void KeepTheCrowd(playtest::Driver& driver, game::KillerRushManager& match) {
  Scene& scene = driver.GetScene();
  std::vector<game::NpcKillerRush*> crowd = scene.FindAll<game::NpcKillerRush>();
  for (std::size_t count = crowd.size(); count < kCrowd; ++count) {
    const Vec3 point = scene.Use<Random>().Pick(match.EntranceSpawnPoints)->Position();
    scene.Instantiate(match.NpcKillerRush, point, kNoRotation, match.NpcsParent.Get());
  }
  const auto lying = std::ranges::count_if(crowd, &game::NpcKillerRush::isDead);
  const auto standing = std::ranges::find(crowd, false, &game::NpcKillerRush::isDead);
  if (lying < static_cast<long>(kLying) && standing != crowd.end()) (*standing)->KillNpc();
}

// A frame of that match, without drawing; the clock is stopped so that it never ends.
void KillerRushEntranceFrame(benchmark::State& state) {
  playtest::Driver driver{{.scene = "KillerRush"}};
  driver.Frame();
  driver.Click("Entrance");
  driver.Click("StartMatch");
  auto& match = driver.The<game::KillerRushManager>();
  match.Require<game::Timer>().SetEnabled(false);
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    KeepTheCrowd(driver, match);
    driver.Frame();
  }
  std::vector<double> frames;
  for (auto _ : state) {
    for (int frame = 0; frame < kTimedFrames; ++frame) {
      KeepTheCrowd(driver, match);
      const auto start = std::chrono::steady_clock::now();
      driver.Frame();
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0) / 1e3);
  }
  // What the last frame held, to show that it was the match described.
  const auto crowd = driver.GetScene().FindAll<game::NpcKillerRush>();
  state.counters["students"] = static_cast<double>(crowd.size());
  state.counters["lying"] = static_cast<double>(std::ranges::count_if(crowd, &game::NpcKillerRush::isDead));
  std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
  bench::Report(state, "rush_frame_median", frames[frames.size() / 2], kFrameMedianBudgetMs, "ms");
}
BENCHMARK(KillerRushEntranceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
