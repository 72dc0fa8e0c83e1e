#include <benchmark/benchmark.h>

#include "content/characters/Roster.h"
#include "content/scenes/school/Students.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

constexpr int kStudents = 20;
constexpr float kHalfSize = 25;

// Twenty classmates on their way across open ground to four chat rings, with the player among them.
engine::SceneBuild Playground(Scene& scene) {
  Object& ground = scene.Create("Ground", {0, -0.25f, 0});
  ground.Add<BoxCollider>(Vec3{2 * kHalfSize, 0.5f, 2 * kHalfSize});
  scene.Use<NavMesh>().Bake({-kHalfSize, -1, -kHalfSize}, {kHalfSize, 3, kHalfSize});

  Object& managers = scene.Create("Managers");
  auto& config = managers.Add<game::ConfigGame>();
  auto& day = managers.Add<game::DayCycle>();
  config._dayCycle = day;
  day.configGame = config;

  Object& player = scene.Create("Player", {0, 0, -20});
  player.SetTag(game::tag::kPlayer);
  player.SetLayer(game::layer::kPlayer);
  player.Add<CapsuleCollider>(0.25f, 1.5f, Vec3{0, 0.75f, 0});
  const content::StudentSetting setting{.exit = &scene.Create("Gate", {0, 0, -24}), .player = &player};

  const auto classmates = content::roster::Classmates();
  for (int number = 0; number < kStudents; ++number) {
    const float x = -19 + 2.0f * static_cast<float>(number);
    const Vec3 ring{-15 + 10.0f * static_cast<float>(number % 4), 0, 15};
    const content::spots::StudentDay walk{.start = {{x, 0, -18}, 0},
                                          .route = {{x, 0, 0}, ring + Vec3{0.9f, 0, 0}},
                                          .chatLook = ring,
                                          .desk = {x, 0, -10},
                                          .lunch = {x, 0, 20},
                                          .lunchLook = {x, 0, 23}};
    content::AddStudent(scene, classmates[static_cast<std::size_t>(number) % classmates.size()], walk, 1,
                        setting);
  }
  co_return;
}

void SchoolFrame(benchmark::State& state) {
  playtest::Driver driver{{.scene = ""}};
  driver.LoadCustom(Playground);
  driver.Wait(1);
  for (auto _ : state) driver.Frame();
}
BENCHMARK(SchoolFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
