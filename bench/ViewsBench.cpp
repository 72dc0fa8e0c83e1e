// What each place asks of the graphics card at each quality, seen through the game's own camera. Where the
// player walks, she is put everywhere that she can reach from where the scene starts her, facing each way;
// the staged scenes (the endings, the police) are drawn as they play. Software drawing is bound by triangles,
// and every batch costs a call, so the worst view is the one that counts.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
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

// At the lowest quality: what a slow machine can draw.
constexpr int kTriangleBudget = 100'000;
constexpr int kBatchBudget = 200;
// Milliseconds to draw a whole frame at the screen's usual size, interface included, in the costliest view,
// at each quality from the lowest.
constexpr double kDrawnFrameBudgetMs[] = {28, 28, 40};
constexpr const char* kLevelNames[] = {"low", "default", "high"};
constexpr int kTimedDraws = 15;

// About this many points are tried in a place, at least this far apart, in metres.
constexpr float kPointsTried = 300;
constexpr float kSmallestGridMetres = 1.5f;
constexpr float kFacings[] = {0, 90, 180, 270};
// Frames for the camera to come to rest behind her.
constexpr int kSettleFrames = 3;
// The school is looked at twice: through the morning, as the students walk in and gather to chat, and once
// they have sat down to eat, this many seconds into lunch.
constexpr double kLunchSeconds = 30;
// A staged scene is drawn this often, for this long, from its start.
constexpr double kStagedSampleSeconds = 0.5;
constexpr double kStagedSeconds = 40;

struct Place {
  const char* name;
  const char* scene;
  int chapter = 0;
  // A Killer Rush map, chosen and started before she walks it.
  const char* map = nullptr;
  bool walked = true;
};

constexpr Place kPlaces[] = {
    {"School", "School", 5},
    {"City", "DEMO JAPAN", 5},
    {"Apartment", "Apartment", 4},
    {"RushRooftop", "KillerRush", 0, "Rooftop"},
    {"RushGym", "KillerRush", 0, "Gym"},
    {"RushEntrance", "KillerRush", 0, "Entrance"},
    {"SakuraEnding", "SakuraEnding", 1, nullptr, false},
    {"SakuraAltEnding", "SakuraAlternativeEnding", 1, nullptr, false},
    {"DavEnding", "DavEnding", 2, nullptr, false},
    {"ArisuEnding", "ArisuEnding", 3, nullptr, false},
    {"Finale", "KillThemAllFinal", 5, nullptr, false},
    {"Police", "PoliceScene", 5, nullptr, false},
};

struct View {
  Vec3 at;
  float yaw;
};

// Points that she can walk to from where the place starts her, on every floor of it, about as many as are
// tried in any place.
std::vector<Vec3> PlacesToStand(playtest::Driver& driver) {
  NavMesh& mesh = driver.Use<NavMesh>();
  const auto [low, high] = mesh.Extent();
  const float grid =
      std::max(kSmallestGridMetres, std::sqrt((high.x - low.x) * (high.z - low.z) / kPointsTried));
  return playtest::PlacesToStand(mesh, driver.Player().Position(), grid);
}

// The place at one quality, with its players' driver, started afresh whenever a view takes her elsewhere.
class Visit {
 public:
  Visit(const Place& place, int level) : _place(place), _level(level) { Start(); }

  playtest::Driver& Driver() { return *_driver; }

  // What she sees from there, or nothing if standing there took her out of the place (the train's door).
  std::optional<DrawStats> Look(const View& view) {
    OrbitRig& rig = _driver->The<OrbitRig>();
    _driver->Place("Player", view.at, view.yaw);
    rig.xAxis.value = view.yaw;
    rig.SnapBehind();
    for (int frame = 0; frame < kSettleFrames; ++frame) _driver->Frame();
    if (_driver->SceneName() != _place.scene) {
      Start();
      return std::nullopt;
    }
    _driver->Loop().Draw();
    return _driver->GetEngine().Use<Renderer>().Stats();
  }

 private:
  void Start() {
    _driver.reset();
    _driver = std::make_unique<playtest::Driver>(
        playtest::Options{.scene = _place.scene, .chapter = _place.chapter, .width = 1280, .height = 720});
    _driver->GetEngine().Use<Quality>().SetLevel(_level);
    _driver->Frame();
    if (_place.map) {
      _driver->Click(_place.map);
      _driver->Click("StartMatch");
      _driver->Frame();
    }
  }

  const Place& _place;
  int _level;
  std::unique_ptr<playtest::Driver> _driver;
};

// The middle time of drawing the frame as it stands, until the graphics card has finished it.
double DrawnFrameMs(playtest::Driver& driver) {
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

// The costliest views of one place at one quality.
struct Worst {
  void Note(const DrawStats& stats, const View& view) {
    if (stats.triangles > most.triangles)
      std::tie(most.triangles, mostTriangles) = std::pair{stats.triangles, view};
    if (stats.batches > most.batches) std::tie(most.batches, mostBatches) = std::pair{stats.batches, view};
    ++views;
  }

  DrawStats most;
  View mostTriangles{};
  View mostBatches{};
  int views = 0;
  double drawnMs = 0;
};

void LookEverywhere(Visit& visit, const std::vector<Vec3>& places, Worst& worst) {
  for (const Vec3& place : places) {
    for (const float yaw : kFacings) {
      if (const auto stats = visit.Look({place, yaw})) worst.Note(*stats, {place, yaw});
    }
  }
  // Timed where the most triangles and the most batches were seen, with the people as they are now.
  for (const View& view : {worst.mostTriangles, worst.mostBatches}) {
    if (visit.Look(view)) worst.drawnMs = std::max(worst.drawnMs, DrawnFrameMs(visit.Driver()));
  }
}

Worst Walk(Visit& visit, const Place& place, const std::vector<Vec3>& places) {
  Worst worst;
  LookEverywhere(visit, places, worst);
  if (std::string_view{place.scene} == "School") {
    visit.Driver().The<game::DayCycle>().ChangeTime(game::phase::kLunchTime);
    visit.Driver().Wait(kLunchSeconds);
    LookEverywhere(visit, places, worst);
  }
  return worst;
}

// The staged scene as it plays, timed wherever it showed more than ever before.
Worst Watch(playtest::Driver& driver, const Place& place) {
  Worst worst;
  for (double seconds = 0; seconds < kStagedSeconds && driver.SceneName() == place.scene;
       seconds += kStagedSampleSeconds) {
    driver.Wait(kStagedSampleSeconds);
    driver.Loop().Draw();
    const DrawStats stats = driver.GetEngine().Use<Renderer>().Stats();
    const bool busiest = stats.triangles > worst.most.triangles || stats.batches > worst.most.batches;
    worst.Note(stats, {});
    if (busiest) worst.drawnMs = std::max(worst.drawnMs, DrawnFrameMs(driver));
  }
  return worst;
}

std::string Where(const View& view) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f}) facing {:.0f}", view.at.x, view.at.y, view.at.z, view.yaw);
}

void PlaceViews(benchmark::State& state, const Place& place) {
  for (auto _ : state) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
      Visit visit{place, level};
      const std::vector<Vec3> places = place.walked ? PlacesToStand(visit.Driver()) : std::vector<Vec3>{};
      const Worst worst = place.walked ? Walk(visit, place, places) : Watch(visit.Driver(), place);
      const std::string row = fmt::format("{}_{}", place.name, kLevelNames[level]);
      std::cerr << fmt::format(
          "{}: {} views from {} places: most triangles {} at {}, most batches {} at {}\n", row, worst.views,
          places.size(), worst.most.triangles, Where(worst.mostTriangles), worst.most.batches,
          Where(worst.mostBatches));
      if (level == 0) {
        bench::Report(state, row + "_triangles", worst.most.triangles, kTriangleBudget, "tris");
        bench::Report(state, row + "_batches", worst.most.batches, kBatchBudget, "calls");
      }
      bench::Report(state, row + "_drawn_frame", worst.drawnMs, kDrawnFrameBudgetMs[level], "ms");
    }
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Place& place : kPlaces) {
    benchmark::RegisterBenchmark(fmt::format("Views/{}", place.name).c_str(), PlaceViews, place)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
