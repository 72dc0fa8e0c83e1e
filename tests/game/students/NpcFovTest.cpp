/*
 * Each test builds a small yard with one watching student, puts the player or a body somewhere in
 * it, lets time run and reads what the student noticed, said and did. The function from Build
 * fills a Watched while the Stage is being constructed, so the Watched comes first and its spot is
 * set before the Stage. The armed flag and the blood count are static and outlive a Stage; the
 * setup resets them, so a test sets them after its Stage is up.
 */
#include "game/students/NpcFov.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/clips/Controllers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/GameOver.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/WeaponInventory.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::ClassYard;
using support::Stage;
using testing::ElementsAre;

// Longer than the gap between two looks around.
constexpr double kLookSeconds = 1.1;

// One student who stands facing north, and the player somewhere in the yard.
struct Watched {
  // 11 m short of the wall, so the wall lies beyond the 9 m range: a player 10 m ahead still
  // stands on this side of it and goes unseen for distance alone.
  static constexpr Vec3 kOpen{-4, 0, -11};
  // 3 m short of the wall.
  static constexpr Vec3 kByTheWall{-4, 0, -3};
  static constexpr Vec3 kAhead{0, 0, 1};

  ClassYard yard;
  Vec3 spot = kOpen;
  content::Student watcher;
  std::vector<content::Student> others;

  game::NpcFov& Eyes() const { return watcher.root->Require<game::NpcFov>(); }
  // The watcher faces +z, so the offset's z is how far ahead of her the player stands and its x
  // how far to the side.
  void PlacePlayer(const Vec3& offset) const { yard.player->SetPosition(spot + offset); }
};

// Clean, empty-handed and doing nothing wrong.
void ClearTheRecord() {
  game::WeaponInventory::isArmed = false;
  game::BloodManager::_blood = 0;
}

// The others stand where they are put, or by default in a row 5 m ahead of the watcher.
std::function<void(Scene&)> Build(Watched& watched, int others = 0, bool senpai = false,
                                  std::vector<Vec3> spots = {}) {
  // The counts and spots are copied because the function runs after Build has returned; watched is
  // held by reference so that the test can read what the setup stores in it.
  return [&watched, others, senpai, spots](Scene& scene) {
    ClearTheRecord();
    watched.yard = support::BuildClassYard(scene);
    watched.watcher = support::AddStander(watched.yard, support::Classmate(1), watched.spot,
                                          watched.spot + Watched::kAhead * 4.0f);
    if (senpai) watched.watcher.root->Add<game::Senpai>()._gameOver = watched.yard.gameOver;
    for (int other = 0; other < others; ++other) {
      const auto index = static_cast<std::size_t>(other);
      // Without a given spot, others 0, 1, 2 and 3 stand at x -3, -1, 1 and 3 from the watcher.
      // The first is then 5.8 m away and 31 degrees off her line of sight, inside the cone.
      const Vec3 spot = index < spots.size()
                            ? spots[index]
                            : watched.spot + Vec3{2.0f * static_cast<float>(other) - 3, 0, 5};
      watched.others.push_back(support::AddStander(watched.yard, support::Classmate(2 + other), spot, spot));
    }
  };
}

TEST(NpcFov, SeesOnlyInsideTheConeWithinRangeAndInTheOpen) {
  struct Case {
    const char* where;
    Vec3 spot;
    Vec3 offset;
    bool seen;
  };
  // The cone is 110 degrees wide and 9 m long, measured from the eyes to her feet.
  const Case cases[] = {
      {"ahead", Watched::kOpen, {0, 0, 4}, true},
      {"far ahead", Watched::kOpen, {0, 0, 8}, true},
      {"out of range", Watched::kOpen, {0, 0, 10}, false},
      {"off to the side", Watched::kOpen, {3.5f, 0, 3.5f}, true},
      {"beyond the edge of the cone", Watched::kOpen, {4.5f, 0, 2}, false},
      {"behind", Watched::kOpen, {0, 0, -2}, false},
      {"behind the wall", Watched::kByTheWall, {0, 0, 5}, false},
      {"beside the wall", Watched::kByTheWall, {0, 0, 2}, true},
  };
  // Half the cone is 55 degrees. The offset {3.5, 3.5} is 45 degrees off and seen; {4.5, 2} is
  // about as far away but 66 degrees off, so the angle alone hides it. By the wall, 5 m ahead is
  // in range but 2 m past the wall.
  for (const Case& sighting : cases) {
    Watched watched;
    watched.spot = sighting.spot;
    Stage stage{Build(watched)};
    watched.PlacePlayer(sighting.offset);
    stage.Wait(kLookSeconds);
    EXPECT_EQ(watched.Eyes().canSeePlayer, sighting.seen) << sighting.where;
  }
}

TEST(NpcFov, RemarksOnAWeaponThenWalksOnAndCanRemarkAgainLater) {
  Watched watched;
  Stage stage{Build(watched)};
  watched.PlacePlayer({0, 0, 3});
  game::WeaponInventory::isArmed = true;
  ASSERT_TRUE(stage.WaitUntil([&] { return !support::Lines(watched.yard).empty(); }, 2));
  EXPECT_THAT(support::Lines(watched.yard), ElementsAre("Why are you carrying that weapon?"));
  auto& agent = watched.watcher.root->Require<NavAgent>();
  EXPECT_EQ(agent.speed, 0);
  EXPECT_TRUE(watched.Eyes().LookAtPlayer);
  // Outlasts the remark: she walks again and has turned from the player, while the delay still
  // holds back the next one.
  stage.Wait(3.1);
  EXPECT_EQ(agent.speed, 1);
  EXPECT_FALSE(watched.Eyes().LookAtPlayer);
  EXPECT_TRUE(watched.Eyes().ReactTimeDelay) << "no second remark yet";
  // The weapon is still in hand, so the same sight brings a second remark once the delay is over.
  ASSERT_TRUE(stage.WaitUntil([&] { return !support::Lines(watched.yard).empty(); }, 7));
  EXPECT_FALSE(watched.watcher.routine->_goAway) << "a weapon alone is no reason to run";
  game::WeaponInventory::isArmed = false;
}

TEST(NpcFov, BloodComesAsAShockOnlyOnceAndBeforeTheWeapon) {
  Watched watched;
  Stage stage{Build(watched)};
  watched.PlacePlayer({0, 0, 3});
  game::WeaponInventory::isArmed = true;
  game::BloodManager::_blood = 1;
  auto& animator = *watched.watcher.routine->_anim;
  ASSERT_TRUE(stage.WaitUntil([&] { return !support::Lines(watched.yard).empty(); }, 2));
  EXPECT_THAT(support::Lines(watched.yard), ElementsAre("Is that blood? Did you hurt someone?"));
  EXPECT_TRUE(animator.GetBool("Scary"));
  stage.Wait(3.1);
  EXPECT_FALSE(animator.GetBool("Scary"));
  // The blood line has to be gone by now, or this wait would end at once and the check below would
  // read the old words.
  ASSERT_TRUE(stage.WaitUntil([&] { return !support::Lines(watched.yard).empty(); }, 7));
  EXPECT_THAT(support::Lines(watched.yard), ElementsAre("Why are you carrying that weapon?"));

  // Washed, then dirty again: she has had her shock.
  game::WeaponInventory::isArmed = false;
  game::BloodManager::_blood = 0;
  // The silence checked below speaks for the spent shock only if the weapon remark and its delay
  // are over, hence the long wait.
  stage.Wait(9);
  game::BloodManager::_blood = 1;
  stage.Wait(3);
  EXPECT_THAT(support::Lines(watched.yard), testing::IsEmpty());
  ClearTheRecord();
}

// Dragging, carrying, a kill clip and a chainsaw kill are each a crime in plain view.
TEST(NpcFov, AWitnessOfACrimeCallsHerAKillerAndFlees) {
  const std::function<void(ClassYard&)> crimes[] = {
      [](ClassYard& yard) { yard.playerAnimator->SetBool("Drag", true); },
      [](ClassYard& yard) { yard.playerAnimator->SetBool("Carry", true); },
      [](ClassYard& yard) { yard.playerAnimator->SetInteger("ChainsawKill", 2); },
      [](ClassYard& yard) {
        yard.playerClips->clips = content::KnifeClips();
        yard.playerClips->Play("knifeStealthA");
      },
  };
  for (std::size_t crime = 0; crime < std::size(crimes); ++crime) {
    Watched watched;
    Stage stage{Build(watched)};
    watched.PlacePlayer({1, 0, 4});
    // Blood alone would draw a remark of its own; here it shows that the crime takes precedence.
    game::BloodManager::_blood = 1;
    crimes[crime](watched.yard);
    ASSERT_TRUE(stage.WaitUntil([&] { return watched.watcher.routine->_goAway; }, 2)) << crime;
    EXPECT_THAT(support::Lines(watched.yard), ElementsAre("You are a killer!")) << "and no word of blood";
    EXPECT_TRUE(watched.watcher.routine->isPlayerView);
    EXPECT_TRUE(watched.Eyes().KillerSee);
    ClearTheRecord();
  }
}

TEST(NpcFov, ALyingBodyIsFoundAndFledFromUnlessAWallHidesIt) {
  Watched watched;
  watched.spot = Watched::kByTheWall;
  // The first across the wall, the second on this side of it.
  Stage stage{Build(watched, 2, false, {{-4, 0, 2.5f}, {-4, 0, -0.7f}})};
  stage.Frame();
  watched.others[0].root->Require<game::KillScriptSolo>().InstaKill();
  // Time for at least two looks, so the body stays unseen because of the wall and not for want of
  // a glance. It lies 5.5 m straight ahead, well within range; the second is 2.3 m ahead.
  stage.Wait(3);
  EXPECT_FALSE(watched.Eyes().canSeeBody);
  EXPECT_FALSE(watched.watcher.routine->_goAway);

  content::Student& victim = watched.others[1];
  victim.root->Require<game::KillScriptSolo>().InstaKill();
  ASSERT_TRUE(stage.WaitUntil([&] { return watched.watcher.routine->_goAway; }, 3));
  EXPECT_THAT(support::Lines(watched.yard), ElementsAre("Is that a body?! I need to get out of here!"));
  EXPECT_FALSE(watched.watcher.routine->isPlayerView);
  ASSERT_TRUE(watched.watcher.routine->_deadBodyFound);
  // What she found may be a part of the body, so the check asks whether it belongs to the victim
  // instead of comparing it with the root.
  EXPECT_TRUE(watched.watcher.routine->_deadBodyFound->IsWithin(*victim.root));
}

TEST(NpcFov, TheDeadNoLongerLook) {
  Watched watched;
  Stage stage{Build(watched)};
  stage.Frame();
  watched.watcher.root->Require<game::KillScriptSolo>().InstaKill();
  stage.Frame();
  EXPECT_FALSE(watched.Eyes().IsEnabled());
  watched.PlacePlayer({0, 0, 3});
  // A crime 3 m in front of her, which a living watcher would answer within these two seconds.
  watched.yard.playerAnimator->SetBool("Drag", true);
  stage.Wait(2);
  EXPECT_FALSE(watched.Eyes().canSeePlayer);
  EXPECT_THAT(support::Lines(watched.yard), testing::IsEmpty());
}

TEST(NpcFov, TheSenpaiWhoSeesACrimeEndsTheGame) {
  for (const char* crime : {"Drag", "Carry"}) {
    Watched watched;
    Stage stage{Build(watched, 0, true)};
    watched.PlacePlayer({0, 0, 3});
    watched.yard.playerAnimator->SetBool(crime, true);
    ASSERT_TRUE(stage.WaitUntil([&] { return watched.yard.gameOver->isGameOver; }, 2)) << crime;
    EXPECT_FALSE(watched.watcher.routine->_goAway) << crime;
  }
}

// Seen without her, a body that floats away is being got rid of: with blood enough on her, that is the end.
TEST(NpcFov, TheSenpaiWhoSeesABodyGoIntoTheSeaGivesHerAwayOnlyIfSheIsBloody) {
  for (const int blood : {1, 2}) {
    Watched watched;
    Stage stage{Build(watched, 1, true)};
    content::Student& victim = watched.others.front();
    stage.Frame();
    victim.root->Require<game::KillScriptSolo>().InstaKill();
    // Limbs without gravity are what sets this body apart from a lying one, from which she would
    // flee.
    for (Rigidbody* limb : victim.root->GetAllInChildren<Rigidbody>()) limb->useGravity = false;
    game::BloodManager::_blood = blood;
    ASSERT_TRUE(stage.WaitUntil([&] { return watched.Eyes().canSeeBody; }, 2)) << blood;
    // The verdict is read a frame after the sighting, to give her time to act on it. Blood 1
    // leaves the game running and 2 ends it, which fixes the threshold between them.
    stage.Frame();
    EXPECT_EQ(watched.yard.gameOver->isGameOver, blood >= 2) << blood;
    EXPECT_FALSE(watched.watcher.routine->_goAway);
    ClearTheRecord();
  }
}

TEST(NpcFov, TheSenpaiFleesFromALyingBodyLikeAnyone) {
  Watched watched;
  Stage stage{Build(watched, 1, true)};
  stage.Frame();
  // The limbs keep their gravity and the setup left no blood, so she runs and the game goes on.
  watched.others.front().root->Require<game::KillScriptSolo>().InstaKill();
  ASSERT_TRUE(stage.WaitUntil([&] { return watched.watcher.routine->_goAway; }, 3));
  EXPECT_FALSE(watched.yard.gameOver->isGameOver);
}

}  // namespace
