// Her phone comes out and goes away on Tab, once a second at the most, and never in front of her senpai; she
// laughs standing still, and anything that moves or takes her over ends it.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/Sanity.h"
#include "game/player/Phone.h"
#include "game/player/PlayerHeadIk.h"
#include "game/player/PlayerLaugh.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/Phone.h"

namespace {

using namespace engine;
using game::ConfigGame;
using playtest::Hands;
using support::YardStage;
namespace yard = support::yard;

// A little more than the second in which a change of the phone is not undone.
constexpr double kLockout = 1.05;

class ByHand : public testing::TestWithParam<Hands> {
 protected:
  bool PhoneOut() {
    const bool out = stage.Find("Smartphone").IsActive();
    EXPECT_EQ(stage.PlayerAnimator().GetBool("Phone"), out);
    EXPECT_EQ(ConfigGame::isInteracting, out);
    EXPECT_EQ(stage.Player().Require<game::PlayerHeadIk>().ikActive, !out);
    return out;
  }

  bool Laughing() {
    const bool laughing = stage.Player().Require<game::PlayerLaugh>().isLaugh;
    EXPECT_EQ(stage.PlayerAnimator().GetBool("Laugh"), laughing);
    EXPECT_EQ(stage.Find("Laughter").Require<AudioSource>().IsPlaying(), laughing);
    return laughing;
  }

  // Left Control on a keyboard, the right shoulder on a controller, the laughing face on a phone.
  void Laugh() {
    if (GetParam() == Hands::kKeyboardAndMouse) {
      stage.TapKey("Left Ctrl");
    } else {
      stage.Tap("RB");
    }
  }

  YardStage stage{{.hands = GetParam()}, yard::kStart, support::PhoneInTheYard()};
};

using PhoneByHand = ByHand;

TEST_P(PhoneByHand, ComesOutAndGoesAwayOnceASecondAtTheMost) {
  EXPECT_FALSE(PhoneOut());
  stage.Tap("Tab");
  EXPECT_TRUE(PhoneOut());
  // A second press straight after is not heard.
  stage.Tap("Tab");
  EXPECT_TRUE(PhoneOut());

  // She walks with it, slowly or not, but is busy.
  const Vec3 from = stage.Player().Position();
  stage.Walk(0.5);
  EXPECT_GT(Distance(from, stage.Player().Position()), 0.3f);
  EXPECT_TRUE(PhoneOut());

  stage.Wait(kLockout);
  stage.Tap("Tab");
  EXPECT_FALSE(PhoneOut());
}

INSTANTIATE_TEST_SUITE_P(EveryHand, PhoneByHand, testing::ValuesIn(support::kAllHands), support::TestNameOf);

// With her senpai near, the phone goes away of itself once it may, and will not come out again.
TEST(Phone, HidesFromHerSenpai) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard()};
  Object& phone = stage.Find("Smartphone");
  stage.TapKey("Tab");
  ASSERT_TRUE(phone.IsActive());
  stage.PlayerAnimator().SetBool("Shy", true);
  stage.Wait(0.5);
  EXPECT_TRUE(phone.IsActive());
  stage.Wait(0.6);
  EXPECT_FALSE(phone.IsActive());
  EXPECT_FALSE(ConfigGame::isInteracting);
  stage.Wait(kLockout);
  stage.TapKey("Tab");
  EXPECT_FALSE(phone.IsActive());
  stage.PlayerAnimator().SetBool("Shy", false);
}

// In the middle of a kill, or frozen in the pause, she has no hand free for it.
TEST(Phone, StaysAwayWhileHerHandsAreTaken) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard()};
  ConfigGame::isKilling = true;
  stage.TapKey("Tab");
  ConfigGame::isKilling = false;
  EXPECT_FALSE(ConfigGame::isInteracting);

  support::Pause(stage);
  stage.TapKey("Tab");
  EXPECT_FALSE(ConfigGame::isInteracting);
  EXPECT_FALSE(stage.Player().Require<game::Phone>().onPhone);
  // The phone that shows is the pause's, and it goes when the pause does.
  EXPECT_TRUE(stage.Find("Smartphone").IsActive());
  stage.Click("Resume");
  EXPECT_FALSE(stage.Find("Smartphone").IsActive());
}

using LaughByHand = ByHand;

TEST_P(LaughByHand, StartsStandingStillAndEndsByTheSameButtonOrByWalking) {
  Laugh();
  EXPECT_TRUE(Laughing());
  Laugh();
  EXPECT_FALSE(Laughing());

  Laugh();
  ASSERT_TRUE(Laughing());
  stage.Walk(0.3);
  EXPECT_FALSE(Laughing());

  // Not while she walks.
  stage.Forward(true);
  stage.Wait(0.3);
  Laugh();
  EXPECT_FALSE(Laughing());
  stage.Forward(false);
  stage.Wait(0.2);
}

TEST_P(LaughByHand, EndsWithThePauseAndWaitsForThePhone) {
  Laugh();
  ASSERT_TRUE(Laughing());
  support::Pause(stage);
  EXPECT_FALSE(Laughing());
  stage.Click("Resume");

  stage.Tap("Tab");
  Laugh();
  EXPECT_FALSE(Laughing());
}

INSTANTIATE_TEST_SUITE_P(EveryHand, LaughByHand, testing::ValuesIn(support::kAllHands), support::TestNameOf);

// At school a laugh calms her: ten seconds of it give back thirty points of sanity and ease her tense pose
// at 0.05 a second, and stopping ends the relief.
TEST(Laugh, CalmsHerAtSchool) {
  playtest::Driver driver({.scene = "School"});
  auto& sanity = driver.The<game::Sanity>();
  sanity.sanityFloat = 40;
  sanity.Tweight = 0.3f;
  driver.Wait(0.2);
  driver.TapKey("Left Ctrl");
  ASSERT_TRUE(driver.Player().Require<game::PlayerLaugh>().isLaugh);
  driver.Wait(4);
  EXPECT_NEAR(sanity.sanityFloat, 40 + 3 * 4, 0.5f);
  EXPECT_NEAR(sanity.Tweight, 0.3f - 0.05f * 4, 0.01f);
  driver.Wait(6);
  EXPECT_NEAR(sanity.sanityFloat, 40 + 3 * 10, 0.5f);
  EXPECT_NEAR(sanity.Tweight, 0, 0.01f);

  driver.TapKey("Left Ctrl");
  const float stopped = sanity.sanityFloat;
  driver.Wait(2);
  EXPECT_NEAR(sanity.sanityFloat, stopped, 0.1f);
}

}  // namespace
