// The town's strollers, watched in the real street: they walk, with their legs, about their own stretch of
// the promenade, and never leave the walkable floor for the road, the railing or the sea.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/city/Plan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "game/students/NpcRandomMove.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;

constexpr const char* kCity = "DEMO JAPAN";
// Seconds of the street watched, and between looks.
constexpr double kWatchSeconds = 40;
constexpr double kLookEvery = 0.25;
// Metres: how far from the mesh's floor a walker's feet may be, and how far beyond its area a step to its
// edge may take it.
constexpr float kOnTheFloor = 0.05f;
constexpr float kEdgeSlack = 1;
// Metres: a stroll covers ground, and reaches more than one part of its area.
constexpr float kLeastWalked = 8;
constexpr float kLeastSpread = 1.5f;
// Metres a second above which a walker is striding.
constexpr float kStriding = 0.3f;

struct Watch {
  std::string name;
  const game::NpcRandomMove* stroll = nullptr;
  const Animator* animator = nullptr;
  Vec3 last{0};
  float walked = 0;
  Vec3 low{1e9f}, high{-1e9f};
  int striding = 0;
};

TEST(Townsfolk, TheStrollersWalkAboutTheirStretchOfThePromenadeAndStayOnItsFloor) {
  support::TempDir data;
  Driver driver{{.dataDir = data.Path(), .scene = kCity}};
  std::vector<Watch> watches;
  for (const game::NpcRandomMove* stroll : driver.GetScene().FindAll<game::NpcRandomMove>()) {
    Watch watch{std::string{stroll->Owner().Name()}, stroll, stroll->Owner().GetInChildren<Animator>()};
    watch.last = stroll->Owner().Position();
    watches.push_back(watch);
  }
  ASSERT_GE(watches.size(), 2u) << "the seafront has its strollers";

  auto& floor = driver.Use<NavMesh>();
  for (double watched = 0; watched < kWatchSeconds; watched += kLookEvery) {
    driver.Wait(kLookEvery);
    for (Watch& watch : watches) {
      const Vec3 at = watch.stroll->Owner().Position();
      const Vec3 centre = watch.stroll->centrePoint->Position();
      const float range = watch.stroll->range;
      const Vec3 flat{at.x - centre.x, 0, at.z - centre.z};
      ASSERT_LE(glm::length(flat), range + kEdgeSlack) << watch.name << " strayed at " << watched << " s";
      // Between the road's kerb and the seawall's railing.
      ASSERT_GE(at.x, content::city::kPromenade.west) << watch.name << " stepped into the road";
      ASSERT_LE(at.x, content::city::kSeawall) << watch.name << " went over the railing";
      const auto onMesh = floor.SamplePosition(at, 0.5f);
      ASSERT_TRUE(onMesh.has_value()) << watch.name << " left the floor at " << watched << " s";
      ASSERT_LT(glm::distance(*onMesh, at), kOnTheFloor) << watch.name << " is off the floor";

      const float step = glm::distance(at, watch.last);
      watch.walked += step;
      watch.low = glm::min(watch.low, at);
      watch.high = glm::max(watch.high, at);
      // The legs follow the feet: a walker who covers ground strides.
      const float move = watch.animator->GetFloat("Move");
      if (step / kLookEvery > kStriding) watch.striding += move > kStriding ? 1 : 0;
      watch.last = at;
    }
  }
  for (const Watch& watch : watches) {
    EXPECT_GE(watch.walked, kLeastWalked) << watch.name;
    EXPECT_GE(watch.high.x - watch.low.x + watch.high.z - watch.low.z, kLeastSpread) << watch.name;
    EXPECT_GT(watch.striding, 0) << watch.name << " slid along without walking";
    EXPECT_TRUE(watch.animator->UnknownParameters().empty()) << watch.name << " is told to do what it cannot";
  }
}

}  // namespace
