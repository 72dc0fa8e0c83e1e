#include "game/murder/KillScriptSolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/clips/Kills.h"
#include "content/clips/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "game/Tags.h"
#include "game/chapters/Finale.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/Store.h"
#include "game/frame/YenCurrency.h"
#include "game/murder/BloodManager.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/Sanity.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "support/KillYard.h"

namespace {

using namespace engine;
using content::props::WeaponKind;
using support::KillStage;

// She stands in the middle of the yard, looking north, alone.
const support::Victim kLoner{{0, 0, 0}, {0, 0, 5}};
// Seeds enough for each of three draws to come up.
constexpr std::uint64_t kSeeds = 40;

struct Tally {
  int emeralds, yen, kills, killsToday, policeKills, blood, dead;

  static Tally Now() {
    return {game::Store::EmeraldQuantity,
            game::YenCurrency::_currentYen,
            game::ConfigGame::KillCountTotal,
            game::ConfigGame::KillCountInGame,
            game::PoliceSchool::RovizTotalKill,
            game::BloodManager::_blood,
            game::Finale::TotalDead};
  }
};

game::KillScriptSolo& VictimOf(KillStage& stage) {
  return stage.Student(0).root->Require<game::KillScriptSolo>();
}

// Takes the weapon, has it in hand, and stands where the kill is set up.
void ArmAndStand(KillStage& stage, WeaponKind kind, bool behind) {
  stage.TakeWeapon(kind);
  stage.TapKey("2");
  behind ? stage.StandBehind(stage.Student(0)) : stage.StandBefore(stage.Student(0));
}

// Holds "Kill" until the struggle has begun, a moment after she takes hold.
void StartKill(KillStage& stage) {
  stage.Action("Kill", true);
  ASSERT_TRUE(stage.WaitUntil([] { return game::ConfigGame::isKilling; }, 1));
  stage.Action("Kill", false);
}

// A body that has fallen from its pose comes to lie still on the floor near where she stood: nothing flew
// off, and nothing sank.
void ExpectToComeToRest(KillStage& stage, const Object& root, const Vec3& where) {
  constexpr double kSettlingSeconds = 8;
  const auto& limbs = root.Require<Ragdoll>().Limbs();
  EXPECT_TRUE(stage.WaitUntil(
      [&] {
        return std::ranges::all_of(limbs, [](const Ref<Rigidbody>& limb) { return limb->IsResting(); });
      },
      kSettlingSeconds));
  for (const Ref<Rigidbody>& limb : limbs) {
    SCOPED_TRACE(limb->Owner().Name());
    EXPECT_TRUE(limb->IsResting());
    EXPECT_LT(glm::length(limb->Velocity()), 0.1f);
    EXPECT_GT(limb->Owner().Position().y, -0.03f);
    EXPECT_LT(Distance(Flat(limb->Owner().Position()), Flat(where)), 2.2f);
  }
}

// Every part with a collider answers to "Dead" and lies on the body layer, but for the hips, which targeting
// picks, and the root, which is still counted among the students.
void ExpectMarkedAsBody(const Object& root) {
  EXPECT_TRUE(root.HasTag(game::tag::kStudent));
  for (const Collider* collider : root.GetAllInChildren<Collider>()) {
    const Object& part = collider->Owner();
    if (&part == &root) continue;
    SCOPED_TRACE(part.Name());
    EXPECT_TRUE(part.HasTag(game::tag::kDead));
    EXPECT_EQ(part.Layer(), part.Name() == "Hips" ? game::layer::kInteract : game::layer::kBody);
  }
}

TEST(KnifeKills, FromBehindSheTakesTheVictimUnawaresAndLeavesABodyThatSettles) {
  KillStage stage{{kLoner}};
  ArmAndStand(stage, WeaponKind::kKnife, true);
  const Tally before = Tally::Now();
  auto& victim = VictimOf(stage);
  const Vec3 stoodAt = victim.Owner().Position();

  StartKill(stage);
  auto& controller = stage.Player().Require<game::PkyController>();
  EXPECT_TRUE(victim.behind);
  EXPECT_FALSE(controller.IsEnabled()) << "she is held for the length of the kill";
  EXPECT_TRUE(game::ConfigGame::isInteracting);
  auto& victimClips = victim.Owner().Require<ClipPlayer>();
  EXPECT_TRUE(victimClips.IsPlaying());
  EXPECT_TRUE(stage.PlayerClips().IsPlaying());
  EXPECT_FLOAT_EQ(victim.secondsToStop, victimClips.ClipLength("knifeStealthB"));
  stage.Wait(0.5);
  // The clips were made for a victim just ahead of her, facing the same way.
  const Vec3 gap = victim.Owner().Position() - stage.Player().Position();
  EXPECT_NEAR(glm::length(Flat(gap)), content::staging::kStealthGap, 0.05f);
  EXPECT_GT(glm::dot(victim.Owner().Forward(), stage.Player().Forward()), 0.95f);
  EXPECT_EQ(game::Finale::TotalDead, before.dead) << "she is counted among the dead once it is over";
  // The camera turns from her to the two of them, and back once it is over.
  auto& rig = stage.The<OrbitRig>();
  EXPECT_EQ(rig.lookAt->Name(), "StruggleLook");

  ASSERT_TRUE(stage.WaitUntil([] { return !game::ConfigGame::isInteracting; }, victim.secondsToStop));
  EXPECT_TRUE(controller.IsEnabled());
  EXPECT_FALSE(game::ConfigGame::isKilling);
  EXPECT_FALSE(stage.PlayerClips().IsEnabled());
  EXPECT_TRUE(stage.PlayerAnimator().IsEnabled());
  stage.Frame();
  EXPECT_EQ(rig.lookAt.Get(), stage.School().player.controller->normalCamlook.Get());
  const Tally after = Tally::Now();
  EXPECT_EQ(after.emeralds, before.emeralds + 1);
  EXPECT_EQ(after.yen, before.yen + 50);
  EXPECT_EQ(after.kills, before.kills + 1);
  EXPECT_EQ(after.killsToday, before.killsToday + 1);
  EXPECT_EQ(after.policeKills, before.policeKills + 1);
  EXPECT_EQ(after.blood, before.blood + 1);
  EXPECT_EQ(after.dead, before.dead + 1);

  stage.Wait(2);
  EXPECT_FALSE(victim._bloodSpray) << "the blood is cleared away once the body has fallen";
  EXPECT_FALSE(victim._chainsawBloodSpray);
  ExpectMarkedAsBody(victim.Owner());
  ExpectToComeToRest(stage, victim.Owner(), stoodAt);
}

TEST(KnifeKills, FaceToFaceAnyOfThreeStrugglesComesUpWithTheVictimOnHerSpot) {
  const auto& pairs = content::clips::KnifeKills();
  std::set<float> lengths;
  for (std::size_t pair = 1; pair < pairs.size(); ++pair) lengths.insert(pairs[pair].victim->length);
  ASSERT_EQ(lengths.size(), 3u) << "the three struggles are told apart by their lengths";

  std::set<float> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds && seen.size() < lengths.size(); ++seed) {
    SCOPED_TRACE(seed);
    KillStage stage{{kLoner}, {.seed = seed}};
    ArmAndStand(stage, WeaponKind::kKnife, false);
    StartKill(stage);
    auto& victim = VictimOf(stage);
    EXPECT_FALSE(victim.behind);
    EXPECT_TRUE(lengths.contains(victim.secondsToStop));
    seen.insert(victim.secondsToStop);
    stage.Wait(0.3);
    const Vec3 spot = stage.Player().Child(7).Position();
    EXPECT_LT(Distance(victim.Owner().Position(), spot), 0.02f);
    const Vec3 toHer = Normalized(Flat(stage.Player().Position() - victim.Owner().Position()));
    EXPECT_GT(glm::dot(victim.Owner().Forward(), toHer), 0.99f);
    EXPECT_TRUE(victim.Owner().Require<Animator>().GetBool("Dead"));
  }
  EXPECT_EQ(seen, lengths);
}

TEST(ChainsawKills, EachOfTheThreeRunsItsLengthAndHoldsBothInItsPose) {
  const auto& pairs = content::clips::ChainsawKills();
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= kSeeds && seen.size() < pairs.size(); ++seed) {
    SCOPED_TRACE(seed);
    KillStage stage{{kLoner}, {.seed = seed}};
    ArmAndStand(stage, WeaponKind::kChainsaw, false);
    ASSERT_TRUE(game::WeaponInventory::isChainsaw);
    StartKill(stage);
    auto& victim = VictimOf(stage);
    const int variant = victim.randomChainsaw;
    ASSERT_GE(variant, 1);
    ASSERT_LE(variant, 3);
    seen.insert(variant);
    const std::size_t index = static_cast<std::size_t>(variant - 1);
    EXPECT_FLOAT_EQ(victim.secondsToStop, game::KillScriptSolo::kChainsawSeconds[index]);
    EXPECT_FLOAT_EQ(victim.secondsToStop, pairs[index].roviz->length) << "her clip lasts as long";
    EXPECT_FLOAT_EQ(victim.secondsToStop, pairs[index].victim->length) << "and the victim's";

    Animator& hers = stage.PlayerAnimator();
    Animator& theirs = victim.Owner().Require<Animator>();
    EXPECT_EQ(hers.GetInteger("ChainsawKill"), variant);
    EXPECT_EQ(theirs.GetInteger("ChainsawKill"), variant);
    EXPECT_TRUE(hers.IsEnabled()) << "the chainsaw's kills are states of her state machine";
    EXPECT_FALSE(stage.PlayerClips().IsPlaying());
    stage.Wait(0.5);
    EXPECT_FALSE(theirs.GetBool("Dead")) << "the pose holds the victim until the end";
    const Vec3 toHer = Normalized(Flat(stage.Player().Position() - victim.Owner().Position()));
    EXPECT_GT(glm::dot(victim.Owner().Forward(), toHer), 0.99f);
    EXPECT_LT(Distance(Flat(victim.Owner().Position()), Flat(stage.Player().Position())), 1);

    ASSERT_TRUE(stage.WaitUntil([] { return !game::ConfigGame::isInteracting; }, victim.secondsToStop));
    EXPECT_EQ(hers.GetInteger("ChainsawKill"), 0);
    EXPECT_EQ(theirs.GetInteger("ChainsawKill"), 0);
    if (variant == 1) {
      // Seven points for each second of the kill, from full.
      EXPECT_NEAR(stage.PlayerSanity().sanityFloat, 100 - 7 * 4.5f, 0.5f);
      EXPECT_TRUE(hers.GetBool("SanityHead"));
    }
  }
  EXPECT_EQ(seen.size(), pairs.size());
}

// Her slot buttons on a phone work even in the middle of a kill. Whatever she holds when it ends, she
// comes out of the chainsaw's pose.
TEST(ChainsawKills, SheLeavesThePoseEvenWhenTheSawLeftHerHandDuringIt) {
  KillStage stage{{kLoner}, {.hands = playtest::Hands::kTouch}};
  stage.TakeWeapon(WeaponKind::kChainsaw);
  stage.Click("SlotRight");
  stage.StandBefore(stage.Student(0));
  ASSERT_TRUE(game::WeaponInventory::isChainsaw);
  StartKill(stage);
  stage.Click("SlotHand");
  stage.Frame();
  EXPECT_FALSE(game::WeaponInventory::isChainsaw);

  ASSERT_TRUE(stage.WaitUntil([] { return !game::ConfigGame::isInteracting; }, 6));
  EXPECT_EQ(stage.PlayerAnimator().GetInteger("ChainsawKill"), 0);
  EXPECT_EQ(VictimOf(stage).Owner().Require<Animator>().GetInteger("ChainsawKill"), 0);
}

// The chainsaw's blood comes a moment into each kill: a second into the first two, and five into the third,
// after the body has fallen.
TEST(ChainsawKills, TheSprayComesAtItsMomentAndIsClearedAway) {
  const float sprayAt[] = {1, 1, 5};
  KillStage stage{{kLoner}};
  ArmAndStand(stage, WeaponKind::kChainsaw, false);
  StartKill(stage);
  auto& victim = VictimOf(stage);
  const float at = sprayAt[victim.randomChainsaw - 1];
  ASSERT_TRUE(victim._chainsawBloodSpray);
  stage.Wait(at - 0.1f);
  EXPECT_FALSE(victim._chainsawBloodSpray->IsActiveSelf());
  stage.Wait(0.2);
  ASSERT_TRUE(victim._chainsawBloodSpray);
  EXPECT_TRUE(victim._chainsawBloodSpray->IsActiveSelf());
  stage.Wait(victim.secondsToStop + 2.2f - at);
  EXPECT_FALSE(victim._chainsawBloodSpray);
}

// The library's accident: the student dies where she stands, and the day's record never hears of it.
TEST(InstaKill, PaysForTheDeathButCountsNoKillAndLeavesHerFree) {
  KillStage stage{{kLoner}};
  const Tally before = Tally::Now();
  auto& victim = VictimOf(stage);
  const Vec3 stoodAt = victim.Owner().Position();
  victim.InstaKill();
  EXPECT_TRUE(victim.isDead);
  EXPECT_TRUE(stage.Player().Require<game::PkyController>().IsEnabled());
  EXPECT_FALSE(game::ConfigGame::isInteracting);
  const Tally after = Tally::Now();
  EXPECT_EQ(after.emeralds, before.emeralds + 1);
  EXPECT_EQ(after.yen, before.yen + 50);
  EXPECT_EQ(after.kills, before.kills);
  EXPECT_EQ(after.killsToday, before.killsToday);
  EXPECT_EQ(after.policeKills, before.policeKills);
  EXPECT_EQ(after.blood, before.blood);
  EXPECT_EQ(after.dead, before.dead);

  ExpectMarkedAsBody(victim.Owner());
  ExpectToComeToRest(stage, victim.Owner(), stoodAt);
}

}  // namespace
