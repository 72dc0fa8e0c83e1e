// What the school asks of the graphics card at the lowest quality, seen through the game's own camera from
// everywhere that she can stand, each way she can face. Software drawing is bound by triangles, and every
// batch costs a call, so the worst view is the one that counts.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "Budget.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/frame/DayCycle.h"
#include "playtest/Driver.h"
#include "playtest/Places.h"

namespace {

using namespace engine;

constexpr int kTriangleBudget = 100'000;
constexpr int kBatchBudget = 200;
// Milliseconds to draw a whole frame at the screen's usual size, interface included, in the costliest view.
constexpr double kDrawnFrameBudgetMs = 28;
constexpr int kTimedDraws = 30;

// Metres between the points tried.
constexpr float kGridMetres = 4;
constexpr float kFacings[] = {0, 90, 180, 270};
// Frames for the camera to come to rest behind her.
constexpr int kSettleFrames = 3;
// The views are looked at twice: through the morning, as the students walk in and gather to chat, and
// through the lunch break, once they have sat down to eat, after this many seconds.
constexpr double kLunchSeconds = 30;

struct View {
  Vec3 at;
  float yaw;
};

DrawStats Look(playtest::Driver& driver, OrbitRig& rig, const View& view) {
  driver.Place("Player", view.at, view.yaw);
  rig.xAxis.value = view.yaw;
  rig.SnapBehind();
  for (int frame = 0; frame < kSettleFrames; ++frame) driver.Frame();
  driver.Loop().Draw();
  return driver.GetEngine().Use<Renderer>().Stats();
}

std::string Where(const View& view) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f}) facing {:.0f}", view.at.x, view.at.y, view.at.z, view.yaw);
}

// The costliest views so far.
struct Worst {
  void Note(const View& view, const DrawStats& stats) {
    if (stats.triangles > most.triangles)
      std::tie(most.triangles, mostTriangles) = std::pair{stats.triangles, view};
    if (stats.batches > most.batches) std::tie(most.batches, mostBatches) = std::pair{stats.batches, view};
    ++views;
  }

  DrawStats most;
  View mostTriangles{};
  View mostBatches{};
  int views = 0;
};

void LookEverywhere(playtest::Driver& driver, const std::vector<Vec3>& places, Worst& worst) {
  OrbitRig& rig = driver.The<OrbitRig>();
  for (const Vec3& place : places) {
    for (const float yaw : kFacings) {
      const View view{place, yaw};
      worst.Note(view, Look(driver, rig, view));
    }
  }
}

// The middle time of drawing the frame in that view, until the graphics card has finished it.
double DrawnFrameMs(playtest::Driver& driver, const View& view) {
  Look(driver, driver.The<OrbitRig>(), view);
  std::vector<double> draws;
  for (int draw = 0; draw < kTimedDraws; ++draw) {
    const auto start = std::chrono::steady_clock::now();
    driver.Loop().Draw();
    Renderer::Finish();
    draws.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::nth_element(draws, draws.begin() + kTimedDraws / 2);
  return draws[kTimedDraws / 2];
}

void SchoolViews(benchmark::State& state) {
  playtest::Driver driver{{.scene = "School", .width = 1280, .height = 720}};
  driver.GetEngine().Use<Quality>().SetLevel(0);
  // The first picture also merges the scenery, makes every mesh and texture that it shows, and has a software
  // renderer compile its shaders, which the menus will have done before a player reaches the school.
  const auto start = std::chrono::steady_clock::now();
  driver.Loop().Draw();
  state.counters["first_picture_s"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::vector<Vec3> places = playtest::PlacesToStand(driver.Use<NavMesh>(), kGridMetres);
  Worst worst;
  double drawnMs = 0;
  for (auto _ : state) {
    LookEverywhere(driver, places, worst);
    driver.The<game::DayCycle>().ChangeTime(game::phase::kLunchTime);
    driver.Wait(kLunchSeconds);
    LookEverywhere(driver, places, worst);
    // Timed where the most triangles and the most batches were seen, with the students as they are now.
    drawnMs = std::max(DrawnFrameMs(driver, worst.mostTriangles), DrawnFrameMs(driver, worst.mostBatches));
  }
  std::cerr << fmt::format("{} views from {} places: most triangles {} at {}, most batches {} at {}\n",
                           worst.views, places.size(), worst.most.triangles, Where(worst.mostTriangles),
                           worst.most.batches, Where(worst.mostBatches));
  state.counters["views"] = worst.views;
  bench::Report(state, "view_triangles", worst.most.triangles, kTriangleBudget, "tris");
  bench::Report(state, "view_batches", worst.most.batches, kBatchBudget, "calls");
  bench::Report(state, "drawn_frame", drawnMs, kDrawnFrameBudgetMs, "ms");
}
BENCHMARK(SchoolViews)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
