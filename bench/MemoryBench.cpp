// Whether memory is given back when a scene goes: the game loaded from one scene to the next, over and over,
// as a player goes from the school to the menu and on to the city, each scene drawn once it is in.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <iterator>

#include "Budget.h"
#include "FreshRun.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Renderer.h"
#include "playtest/Driver.h"

namespace {

constexpr const char* kRound[] = {"School", "MainMenu", "DEMO JAPAN"};
// The first rounds fill the caches that last for the whole run, such as the school's navigation mesh.
constexpr int kWarmUpLoads = 2 * static_cast<int>(std::size(kRound));
// Whole rounds, so that the same scene is in at both readings: 51 loads.
constexpr int kCountedLoads = 17 * static_cast<int>(std::size(kRound));
constexpr double kGrowthBudgetMib = 5;
constexpr double kKibPerMib = 1024;

void LoadAndDraw(playtest::Driver& driver, const char* scene) {
  auto& loader = driver.GetEngine().Use<engine::SceneLoader>();
  loader.Load(scene);
  loader.Advance();
  driver.Frame();
  driver.Loop().Draw();
  engine::Renderer::Finish();
}

// What the process holds, once the allocator has handed back to the system whatever is free.
double HeldMib() {
  malloc_trim(0);
  return static_cast<double>(bench::StatusKib("VmRSS")) / kKibPerMib;
}

void SceneLoadsMemory(benchmark::State& state) {
  double growth = 0;
  for (auto _ : state) {
    playtest::Driver driver{{.scene = "", .width = 640, .height = 360}};
    int load = 0;
    for (; load < kWarmUpLoads; ++load) LoadAndDraw(driver, kRound[load % std::size(kRound)]);
    const double before = HeldMib();
    for (; load < kWarmUpLoads + kCountedLoads; ++load) LoadAndDraw(driver, kRound[load % std::size(kRound)]);
    growth = HeldMib() - before;
    state.counters["held_after_warm_up_MiB"] = before;
    state.counters["loads"] = kCountedLoads;
  }
  bench::Report(state, "loads_growth", growth, kGrowthBudgetMib, "MiB");
}
BENCHMARK(SceneLoadsMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
