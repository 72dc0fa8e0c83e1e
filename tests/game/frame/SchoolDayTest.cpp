// A day at school moves on only at her desk: each class takes 2 + 2 seconds behind a black screen, the phase
// and the sun change at the bell, and the desk rests for 3 seconds afterwards, at any frame rate.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/render/Light.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/PlayerDesk.h"
#include "game/player/PkyController.h"
#include "playtest/Driver.h"
#include "support/Hands.h"

namespace {

using namespace engine;
using game::DayCycle;

// Half a frame at the slowest rate tested, so that a moment is checked on the right side of a deadline.
constexpr double kMargin = 0.5 / 30;
const Vec3 kBesideDesk = content::spots::kPlayerDeskStand;

class SchoolDay : public testing::TestWithParam<int> {
 protected:
  SchoolDay() : driver({.scene = "School", .fps = GetParam()}) {}

  // Whether the sun stands as it should in this phase: its forward axis, which is what lights the school.
  bool SunStandsAt(const Vec3& angles) {
    const Light* sun = driver.The<DayCycle>()._sun.Get();
    return sun && Distance(sun->Owner().Forward(), Euler(angles) * kForward) < 1e-3f;
  }

  bool Frozen() { return !driver.Player().Require<game::PkyController>().IsEnabled(); }

  // Holds "Interact" at the desk for a moment, and lets go.
  void UseDesk() {
    driver.Place("Player", kBesideDesk);
    driver.Key("E", true);
    driver.Wait(0.1);
    driver.Key("E", false);
  }

  playtest::Driver driver;
};

TEST_P(SchoolDay, BothClassesMoveTheDayAndTheSunOnTime) {
  EXPECT_EQ(DayCycle::CurrentTime, "Before Class");
  EXPECT_TRUE(SunStandsAt({50.2f, -30, 0}));

  const double morning = driver.Now();
  UseDesk();
  EXPECT_TRUE(Frozen());
  EXPECT_TRUE(game::ConfigGame::isInteracting);
  ASSERT_TRUE(driver.WaitUntil([] { return DayCycle::CurrentTime == "Lunch Time"; }, 3));
  // The bell rings two seconds after she sat down, within a frame.
  EXPECT_NEAR(driver.Now() - morning, 2, 2.0 / GetParam() + 0.1 + kMargin);
  EXPECT_TRUE(SunStandsAt({80.12f, -30, 0}));
  EXPECT_TRUE(Frozen());

  ASSERT_TRUE(driver.WaitUntil([&] { return !Frozen(); }, 3));
  EXPECT_NEAR(driver.Now() - morning, 4, 2.0 / GetParam() + 0.1 + kMargin);
  EXPECT_FALSE(game::ConfigGame::isInteracting);
  // She stands up to an ad.
  driver.CloseAd();

  // The desk rests for three seconds after she stands up.
  UseDesk();
  EXPECT_FALSE(Frozen());
  driver.Wait(3);
  UseDesk();
  EXPECT_TRUE(Frozen());
  ASSERT_TRUE(driver.WaitUntil([] { return DayCycle::CurrentTime == "After School"; }, 3));
  EXPECT_TRUE(SunStandsAt({140, -30, 0}));
  driver.CloseAd();

  // After school the desk has nothing more to give.
  driver.Wait(5.5);
  UseDesk();
  EXPECT_FALSE(Frozen());
  EXPECT_EQ(DayCycle::CurrentTime, "After School");
}

TEST_P(SchoolDay, ACrouchingPlayerCannotSitDown) {
  driver.Place("Player", kBesideDesk);
  driver.TapKey("C");
  ASSERT_TRUE(driver.Player().Require<game::PkyController>().isCrouch);
  UseDesk();
  EXPECT_FALSE(Frozen());
  driver.Wait(2.5);
  EXPECT_EQ(DayCycle::CurrentTime, "Before Class");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SchoolDay, testing::Values(30, 60, 144));

}  // namespace

namespace {

// Every hand walks her through the school to her desk, crouching on the way, and sits her down for class.
TEST(SchoolDayByHand, EachHandTakesHerToClass) {
  for (const playtest::Hands hands : support::kAllHands) {
    SCOPED_TRACE(support::NameOf(hands));
    playtest::Driver driver{{.scene = "School", .hands = hands}};
    driver.Tap("Crouch");
    EXPECT_TRUE(driver.Player().Require<game::PkyController>().isCrouch);
    driver.Tap("Crouch");
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    EXPECT_FALSE(driver.Player().Require<game::PkyController>().IsEnabled());
    EXPECT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == "Lunch Time"; }, 3));
  }
}

}  // namespace
