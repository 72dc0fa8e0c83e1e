// A body goes into the sea from the boardwalk, carried or dragged there, by every kind of hands: she is held
// for the throw, the body meets the water within two seconds and is gone soon after, and the splash is
// counted once for every body.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/animation/Animator.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Rect.h"
#include "game/customisation/NoticePush.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/WaterDiscardBody.h"
#include "game/player/PkyController.h"
#include "support/Bodies.h"
#include "support/Hands.h"

namespace {

using namespace engine;
using game::ConfigGame;
using game::PoliceSchool;
using playtest::Hands;

// Seconds: the staged part of each throw, and how long the body has to meet the water and then to go.
constexpr double kHeave = 0.9;
constexpr double kToss = 0.5;
constexpr double kToTheWater = 2;
constexpr double kSinking = 2;
constexpr double kFrame = 1.0 / 60;

enum class Way { kCarried, kDragged };

struct Case {
  Hands hands;
  Way way;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  std::string name = support::NameOf(info.param.hands);
  std::erase(name, ' ');
  return name + (info.param.way == Way::kCarried ? "Carried" : "Dragged");
}

bool Frozen(playtest::Driver& driver) { return !driver.Player().Require<game::PkyController>().IsEnabled(); }

float KeyOpacity(playtest::Driver& driver) {
  return driver.The<game::WaterDiscardBody>()._keyPlayerHead->Require<Rect>().opacity;
}

class ThrowIntoTheSea : public testing::TestWithParam<Case> {
 protected:
  ThrowIntoTheSea() : driver({.scene = "School", .hands = GetParam().hands}) {}

  playtest::Driver driver;
};

TEST_P(ThrowIntoTheSea, TheBodyMeetsTheWaterAndIsGone) {
  const bool carried = GetParam().way == Way::kCarried;
  const Ref<Object> body = support::KillAt(driver, "Kaede", support::kByTheSea);
  support::StandByBody(driver, *body);
  carried ? support::Lift(driver) : support::TakeByTheHands(driver);

  driver.GoTo("Shore");
  ASSERT_TRUE(driver.Player().Require<game::PkyController>().onWaterTrigger);
  driver.Frame();
  EXPECT_EQ(KeyOpacity(driver), 1) << "the throw's key shows over her head";
  EXPECT_EQ(PoliceSchool::BodiesInWater, 0);

  // An on-screen button is read a frame after the finger comes down.
  driver.Action("A", true);
  ASSERT_TRUE(driver.WaitUntil([&] { return Frozen(driver); }, 3 * kFrame));
  const double thrown = driver.Now();
  driver.Action("A", false);
  EXPECT_FALSE(ConfigGame::isCarry);
  EXPECT_FALSE(ConfigGame::isPushing);
  EXPECT_FALSE(ConfigGame::isInteracting);
  // A dragged body is heaved over her head with her back to the sea; a carried one is tossed from her arms.
  EXPECT_NEAR(driver.Player().Yaw(), carried ? 90 : -90, 0.5f);
  EXPECT_EQ(driver.Player().Require<Animator>().GetBool("Throwing"), !carried);

  ASSERT_TRUE(driver.WaitUntil([&] { return !Frozen(driver); }, 2));
  EXPECT_NEAR(driver.Now() - thrown, carried ? kToss : kHeave, 2 * kFrame);
  const double released = driver.Now();
  EXPECT_FALSE(driver.Player().Require<Animator>().GetBool("Throwing"));
  driver.Frame();
  EXPECT_EQ(KeyOpacity(driver), 0);

  ASSERT_TRUE(driver.WaitUntil([] { return PoliceSchool::BodiesInWater == 1; }, kToTheWater));
  ASSERT_TRUE(driver.WaitUntil([&] { return !body; }, kSinking + 2 * kFrame));
  EXPECT_NEAR(driver.Now() - released, kSinking, 2 * kFrame);
  EXPECT_EQ(PoliceSchool::BodiesInWater, 1);

  // The first body ever thrown in earns the sea's outfit.
  EXPECT_EQ(driver.Use<SavedValues>().GetInt("ThrowBodyInSea"), 1);
  EXPECT_TRUE(game::NoticePush::ActivePush);
}

INSTANTIATE_TEST_SUITE_P(EachHandAndWay, ThrowIntoTheSea,
                         testing::Values(Case{Hands::kKeyboardAndMouse, Way::kCarried},
                                         Case{Hands::kKeyboardAndMouse, Way::kDragged},
                                         Case{Hands::kController, Way::kCarried},
                                         Case{Hands::kController, Way::kDragged},
                                         Case{Hands::kTouch, Way::kCarried},
                                         Case{Hands::kTouch, Way::kDragged}),
                         NameOf);

}  // namespace
