// Two bodies that move together meet only where they should. In a kill: her hands, which hold the weapon
// and take hold of the victim, and the victim's hands, which clutch at hers, in any frame of any struggle,
// as played in the yard. With a body in her arms: her hands and forearms, which bear it; heaved into the
// sea, her hands, which hold it. Nowhere else does a limb of one sink into the other's by more than a
// centimetre.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/characters/Ragdoll.h"
#include "content/characters/Skeleton.h"
#include "content/clips/Kills.h"
#include "engine/physics/Convex.h"
#include "game/player/PkyController.h"
#include "support/Bodies.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using content::Bone;
using support::KillStage;

// Metres that a limb may sink into another: no one watching could tell.
constexpr float kSinksIn = 0.01f;
constexpr std::uint64_t kSeeds = 40;
// Every struggle lasts more than two seconds, which at the yard's 60 frames a second is this many frames.
constexpr int kLeastFrames = 120;

// How far two limbs sink into each other, in metres; 0 while they are apart.
float Depth(const Convex& a, const Convex& b) {
  if (a.isRound) return std::max(0.0f, -GapBetween(a, b).distance);
  if (b.isRound) return std::max(0.0f, -GapBetween(b, a).distance);
  // Two boxes: by how much one must shrink to come clear of the other, to the millimetre.
  constexpr float kMillimetre = 0.001f;
  const float largest = std::max({a.halfSize.x, a.halfSize.y, a.halfSize.z});
  float depth = 0;
  while (depth < largest) {
    Convex shrunk = a;
    shrunk.halfSize = glm::max(a.halfSize - Vec3{depth}, Vec3{0});
    if (!Overlap(shrunk, b)) return depth;
    depth += kMillimetre;
  }
  return largest;
}

bool IsHand(Bone bone) { return bone == Bone::kLeftHand || bone == Bone::kRightHand; }
bool IsForeArm(Bone bone) { return bone == Bone::kLeftForeArm || bone == Bone::kRightForeArm; }

// In a kill her hands may touch the victim anywhere; the victim's hands may take hold of her arms.
bool MayMeetInAKill(Bone hers, Bone theirs) { return IsHand(hers) || (IsHand(theirs) && IsForeArm(hers)); }
// A body that she bears lies on her hands and forearms; one that she heaves, she holds by her hands alone.
bool MayMeetABodyBorne(Bone hers, Bone) { return IsHand(hers) || IsForeArm(hers); }
bool MayMeetABodyHeaved(Bone hers, Bone) { return IsHand(hers); }

// The deepest that each limb of hers went into each of the other body's, over the frames that were seen.
using Deepest = std::map<std::pair<Bone, Bone>, float>;
void Look(Deepest& deepest, const Object& her, const Object& other, bool (*mayMeet)(Bone, Bone)) {
  const auto theirs = content::LimbShapes(other);
  for (const content::LimbShape& mine : content::LimbShapes(her)) {
    for (const content::LimbShape& their : theirs) {
      if (mayMeet(mine.bone, their.bone)) continue;
      float& depth = deepest[{mine.bone, their.bone}];
      depth = std::max(depth, Depth(mine.shape, their.shape));
    }
  }
}

void ExpectApart(const std::string& what, const Deepest& deepest) {
  for (const auto& [limbs, depth] : deepest) {
    EXPECT_LE(depth, kSinksIn) << what << ": her " << content::BoneName(limbs.first) << " in their "
                               << content::BoneName(limbs.second);
  }
}

TEST(PairContact, InEveryKillNoLimbOfHersSinksIntoTheVictimsButWhereHandsTakeHold) {
  const std::size_t struggles = content::clips::KnifeKills().size() + content::clips::ChainsawKills().size();
  std::map<std::string, int> frames;
  std::map<std::string, Deepest> deepest;
  for (std::uint64_t seed = 1; seed <= kSeeds && frames.size() < struggles; ++seed) {
    for (const support::kill_yard::KillWay way : support::kill_yard::kKillWays) {
      KillStage stage{{{{0, 0, 0}, {0, 0, 5}}}, {.seed = seed}};
      Deepest worst;
      int watched = 0;
      const std::string struggle = stage.Struggle(way.weapon, way.behind, [&] {
        ++watched;
        Look(worst, stage.Player(), *stage.Student(0).root, MayMeetInAKill);
      });
      if (!frames.emplace(struggle, watched).second) continue;
      deepest[struggle] = worst;
    }
  }
  EXPECT_EQ(frames.size(), struggles);
  for (const auto& [struggle, count] : frames) EXPECT_GE(count, kLeastFrames) << struggle;
  for (const auto& [struggle, worst] : deepest) ExpectApart(struggle, worst);
}

// Seconds for a lifted body to settle into her arms, and of walking with it, a few of its steps; and
// seconds of the heave that ends a drag, from its start to the moment that she lets go.
constexpr double kSettling = 0.3;
constexpr double kCarrying = 2;
constexpr double kHeave = 0.9;

// Watches the two bodies for that long.
Deepest Watch(playtest::Driver& driver, const Object& body, double seconds, bool (*mayMeet)(Bone, Bone)) {
  Deepest deepest;
  const double until = driver.Now() + seconds;
  while (driver.Now() < until) {
    Look(deepest, driver.Player(), body, mayMeet);
    driver.Frame();
  }
  return deepest;
}

TEST(PairContact, ABodyInHerArmsLiesOnHerHandsAndForearmsAndOneHeavedIntoTheSeaOnHerHands) {
  support::ClearsTheNotice clears;
  {
    playtest::Driver driver({.scene = "School"});
    const Ref<Object> body = support::KillAt(driver, "Kaede", support::kByTheSea);
    support::StandByBody(driver, *body);
    support::Lift(driver);
    driver.Key("W", true);
    driver.Wait(kSettling);
    ExpectApart("carried", Watch(driver, *body, kCarrying, MayMeetABodyBorne));
  }
  playtest::Driver driver({.scene = "School"});
  const Ref<Object> body = support::KillAt(driver, "Kaede", support::kByTheSea);
  support::StandByBody(driver, *body);
  support::TakeByTheHands(driver);
  driver.GoTo("Shore");
  driver.Action("A", true);
  const auto& controls = driver.Player().Require<game::PkyController>();
  ASSERT_TRUE(driver.WaitUntil([&] { return !controls.IsEnabled(); }, kHeave)) << "the heave did not start";
  driver.Action("A", false);
  ExpectApart("heaved", Watch(driver, *body, kHeave, MayMeetABodyHeaved));
}

}  // namespace
