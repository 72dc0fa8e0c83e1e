// Walkers keep their elbow room where crowds gather: on the way out of school after the last class, and in a
// Killer Rush match. No two of them ever stand inside each other, played in the real scenes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/frame/DayCycle.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using playtest::Driver;

// Metres by which two capsules may touch before it shows.
constexpr float kTolerance = 0.05f;
// Seconds for someone new, who may come into the world right where another stands, to step out of her way.
constexpr double kSteppingClear = 1;

struct Walker {
  const Object* body;
  float radius;
};

// The students on their feet and walking, each with the radius of the capsule that she stands in.
template <typename Student>
std::vector<Walker> Walkers(Driver& driver) {
  std::vector<Walker> walkers;
  for (const Student* student : driver.GetScene().FindAll<Student>()) {
    const Object& body = student->Owner();
    const auto* agent = body.Get<NavAgent>();
    const auto* capsule = body.Get<CapsuleCollider>();
    if (!agent || !agent->IsEnabled() || !capsule || !capsule->IsEnabled()) continue;
    walkers.push_back({&body, capsule->radius});
  }
  return walkers;
}

// The deepest that any two walkers stand inside each other, over `seconds` of play, and who they were.
template <typename Student>
std::string WorstOverlap(Driver& driver, double seconds, float& deepest) {
  deepest = 0;
  std::string who;
  std::map<const Object*, double> arrived;
  const double end = driver.Now() + seconds;
  while (driver.Now() < end) {
    driver.Frame();
    std::vector<Walker> walkers = Walkers<Student>(driver);
    for (const Walker& walker : walkers) arrived.try_emplace(walker.body, driver.Now());
    std::erase_if(walkers,
                  [&](const Walker& walker) { return driver.Now() - arrived[walker.body] < kSteppingClear; });
    for (std::size_t one = 0; one < walkers.size(); ++one) {
      for (std::size_t other = one + 1; other < walkers.size(); ++other) {
        const Vec3 apart = Flat(walkers[one].body->Position() - walkers[other].body->Position());
        if (std::abs(walkers[one].body->Position().y - walkers[other].body->Position().y) > 1) continue;
        const float overlap = walkers[one].radius + walkers[other].radius - glm::length(apart);
        if (overlap <= deepest) continue;
        deepest = overlap;
        who = fmt::format("{} and {} at {:.1f} s", walkers[one].body->Name(), walkers[other].body->Name(),
                          driver.Now());
      }
    }
  }
  return who;
}

class ElbowRoomOut : public testing::TestWithParam<int> {};

// After the last class everyone makes for the gate at once, at a low, a common and a high frame rate.
TEST_P(ElbowRoomOut, IsKeptOnTheWayOutOfSchool) {
  Driver driver({.scene = "School", .fps = GetParam()});
  driver.Wait(1);
  driver.The<game::DayCycle>().ChangeTime(game::phase::kAfterSchool);
  float deepest = 0;
  const std::string who = WorstOverlap<game::NpcMain>(driver, 60, deepest);
  EXPECT_LE(deepest, kTolerance) << who << " stand " << deepest << " m inside each other";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ElbowRoomOut, testing::Values(30, 60, 144));

// A full crowd on each map, wandering about its centre, at each frame rate.
class ElbowRoomInTheRush : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(ElbowRoomInTheRush, IsKeptByTheWanderingCrowd) {
  const auto [map, fps] = GetParam();
  Driver driver({.scene = "KillerRush", .fps = fps});
  driver.Frame();
  driver.Click(map);
  driver.Click("StartMatch");
  float deepest = 0;
  const std::string who = WorstOverlap<game::NpcKillerRush>(driver, 40, deepest);
  EXPECT_LE(deepest, kTolerance) << who << " stand " << deepest << " m inside each other";
}

INSTANTIATE_TEST_SUITE_P(EachMap, ElbowRoomInTheRush,
                         testing::Combine(testing::Values("Rooftop", "Gym", "Entrance"),
                                          testing::Values(30, 60, 144)));

}  // namespace
