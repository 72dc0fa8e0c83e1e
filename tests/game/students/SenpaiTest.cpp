/*
 * Checks how the player reacts to being near him and which sights of her end the game. Build fills
 * a Meeting while the Stage sets up the scene, and connects the game-over object to him by hand.
 * Most tests place or walk the player, step a frame, and compare her "Shy" flag with the static
 * ActiveNear, which have to agree.
 */
#include "game/students/Senpai.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/Movement.h"
#include "game/frame/GameOver.h"
#include "game/murder/BloodManager.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::ClassYard;
using support::Stage;

constexpr Vec3 kSpot{0, 0, -8};

struct Meeting {
  ClassYard yard;
  content::Student senpai;

  game::Senpai& Him() const { return senpai.root->Require<game::Senpai>(); }
  bool IsShy() const { return yard.playerAnimator->GetBool("Shy"); }
  void PlacePlayer(float metres) const { yard.player->SetPosition(kSpot + Vec3{metres, 0, 0}); }
};

std::function<void(Scene&)> Build(Meeting& meeting) {
  return [&meeting](Scene& scene) {
    // The blood count is static and would otherwise carry over from an earlier test.
    game::BloodManager::_blood = 0;
    meeting.yard = support::BuildClassYard(scene);
    meeting.senpai = support::AddStander(meeting.yard, content::roster::Haruto(), kSpot, kSpot + kForward);
    meeting.senpai.root->Add<game::Senpai>()._gameOver = meeting.yard.gameOver;
  };
}

TEST(Senpai, SheTurnsShyWithinFourMetresOfHim) {
  Meeting meeting;
  Stage stage{Build(meeting)};
  // The limit is strict: 3.99 is near and 4.0 is not. Going back to 3 and out to 6 shows the state
  // switching both ways.
  for (const float metres : {3.99f, 4.0f, 3.0f, 6.0f}) {
    meeting.PlacePlayer(metres);
    stage.Frame();
    EXPECT_EQ(meeting.IsShy(), metres < 4) << metres;
    EXPECT_EQ(game::Senpai::ActiveNear, metres < 4) << metres;
  }
}

TEST(Senpai, WalkingUpToHimMakesHerShyAndWalkingOnSetsHerFree) {
  Meeting meeting;
  Stage stage{Build(meeting)};
  // She comes from the south and passes him on his left.
  meeting.yard.player->SetPosition(kSpot + Vec3{-1.2f, 0, -7});
  stage.Frame();
  stage.Key("W", true);
  ASSERT_TRUE(stage.WaitUntil([&] { return meeting.IsShy(); }, 5));
  EXPECT_NEAR(game::Distance(*meeting.yard.player, *meeting.senpai.root), 4, 0.1f);
  ASSERT_TRUE(stage.WaitUntil([&] { return !meeting.IsShy(); }, 8));
  stage.Key("W", false);
  EXPECT_GT(meeting.yard.player->Position().z, kSpot.z + 3.5f);
  EXPECT_FALSE(game::Senpai::ActiveNear);
}

TEST(Senpai, SheIsNoLongerShyOnceTheGameIsOverOrHeIsGone) {
  Meeting meeting;
  Stage stage{Build(meeting)};
  meeting.PlacePlayer(2);
  stage.Frame();
  ASSERT_TRUE(meeting.IsShy());
  meeting.yard.gameOver->isGameOver = true;
  stage.Frame();
  EXPECT_FALSE(meeting.IsShy());
  EXPECT_FALSE(game::Senpai::ActiveNear);

  // She has to be shy again before he is destroyed, or the last checks would pass merely because
  // the game was over.
  meeting.yard.gameOver->isGameOver = false;
  stage.Frame();
  ASSERT_TRUE(meeting.IsShy());
  meeting.senpai.root->Destroy();
  stage.Frame();
  EXPECT_FALSE(meeting.IsShy());
  EXPECT_FALSE(game::Senpai::ActiveNear);
}

TEST(Senpai, AKillEndsTheGameAndABodyInTheSeaOnlyWithBloodOnHer) {
  struct Case {
    std::string_view seen;
    int blood;
    bool over;
  };
  const Case cases[] = {{"Kill", 0, true}, {"Blood", 1, false}, {"Blood", 2, true}, {"Wave", 3, false}};
  for (const Case& sight : cases) {
    Meeting meeting;
    Stage stage{Build(meeting)};
    // Set after the Stage is built, because Build puts the count back to 0.
    game::BloodManager::_blood = sight.blood;
    // A kill ends the game without any blood on her. For "Blood" the count decides, with 1 too
    // little and 2 enough, while "Wave" does nothing even at 3.
    meeting.Him().GameOver(sight.seen);
    EXPECT_EQ(meeting.yard.gameOver->isGameOver, sight.over) << sight.seen << " " << sight.blood;
  }
  game::BloodManager::_blood = 0;
}

}  // namespace
