/*
 * Checks the random strolling of a character in two parts: the drawing of a single point, and the
 * walk that results from many of them. The first test calls RandomPoint directly and treats an
 * empty result as a normal outcome. The second builds a wanderer by hand, with a body, an agent
 * and a centre object, and samples it once a second.
 */
#include "game/students/NpcRandomMove.h"

#include <gtest/gtest.h>

#include "content/characters/Character.h"
#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;

constexpr Vec3 kCentre{0, 0, -8};
constexpr float kRange = 4;

TEST(NpcRandomMove, PointsLieOnTheFloorNearTheCentreOrNowhere) {
  support::Stage stage{[](Scene& scene) { support::BuildClassYard(scene); }};
  Scene& scene = stage.GetScene();
  // A point drawn too high above the floor, or too far below it, finds nothing.
  int found = 0;
  for (int draw = 0; draw < 200; ++draw) {
    const auto point = game::NpcRandomMove::RandomPoint(scene, kCentre, kRange);
    // An empty result is a miss, not a failure. The two bounds on found below make sure that both
    // hits and misses turn up in the 200 draws.
    if (!point) continue;
    ++found;
    EXPECT_LE(Distance(*point, kCentre), kRange + 1);
    EXPECT_NEAR(point->y, 0, 0.3f);
  }
  EXPECT_GT(found, 40);
  EXPECT_LT(found, 200);
  // Far above the yard, nothing is walkable.
  EXPECT_FALSE(game::NpcRandomMove::RandomPoint(scene, {0, 40, 0}, kRange));
}

TEST(NpcRandomMove, AWandererStrollsFromPointToPointAndKeepsToItsArea) {
  Object* wanderer = nullptr;
  support::Stage stage{[&](Scene& scene) {
    support::BuildClassYard(scene);
    wanderer = &scene.Create("Wanderer", kCentre);
    content::Character body = content::BuildCharacter(*wanderer, support::Classmate(5).look);
    body.animator->SetController(content::StudentController());
    wanderer->Add<NavAgent>().stoppingDistance = 0.3f;
    auto& stroll = wanderer->Add<game::NpcRandomMove>();
    stroll.range = kRange;
    stroll.centrePoint = &scene.Create("Centre", kCentre);
  }};
  std::vector<Vec3> destinations;
  float fastest = 0;
  for (int second = 0; second < 30; ++second) {
    stage.Wait(1);
    const Vec3 destination = wanderer->Require<NavAgent>().Destination();
    // A destination is noted when it differs from the last one noted, so the list counts changes
    // and not samples.
    if (destinations.empty() || Distance(destination, destinations.back()) > 0.01f) {
      destinations.push_back(destination);
    }
    EXPECT_LT(Distance(wanderer->Position(), kCentre), kRange + 1.5f);
    // The peak is kept because a sample may fall in a moment when the wanderer is standing still.
    fastest = std::max(fastest, wanderer->Require<Animator>().GetFloat("Move"));
  }
  EXPECT_GE(destinations.size(), 4u);
  EXPECT_GT(fastest, 0.5f) << "and walks there, animated";
}

}  // namespace
