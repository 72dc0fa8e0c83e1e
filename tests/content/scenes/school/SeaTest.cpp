// A body goes into the sea from the boardwalk, carried or dragged there, by every kind of hands: she is held
// for the throw, the body meets the water within two seconds and is gone soon after, and the splash is
// counted once for every body.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/animation/Animator.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Rect.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/Store.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/WaterDiscardBody.h"
#include "game/player/PkyController.h"
#include "game/player/PromptLook.h"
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

  support::ClearsTheNotice clears;
  playtest::Driver driver;
};

TEST_P(ThrowIntoTheSea, TheBodyMeetsTheWaterAndIsGone) {
  const bool carried = GetParam().way == Way::kCarried;
  const Ref<Object> body = support::KillAt(driver, "Kaede", support::kByTheSea);
  support::StandByBody(driver, *body);
  carried ? support::Lift(driver) : support::TakeByTheHands(driver);

  driver.GoTo("Shore");
  ASSERT_TRUE(driver.Player().Require<game::PkyController>().onWaterTrigger);
  const int emeralds = game::Store::EmeraldQuantity;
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
  EXPECT_EQ(game::Store::EmeraldQuantity, emeralds + 1) << "the sea pays an Emerald";
  driver.Frame();
  EXPECT_EQ(KeyOpacity(driver), 0);

  ASSERT_TRUE(driver.WaitUntil([] { return PoliceSchool::BodiesInWater == 1; }, kToTheWater));
  ASSERT_TRUE(driver.WaitUntil([&] { return !body; }, kSinking + 2 * kFrame));
  EXPECT_NEAR(driver.Now() - released, kSinking, 2 * kFrame);
  EXPECT_EQ(PoliceSchool::BodiesInWater, 1);

  // The first body ever thrown in earns the sea's outfit.
  EXPECT_EQ(driver.Use<SavedValues>().GetInt("ThrowBodyInSea"), 1);
  // The school's notice takes it at once and shows it.
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.Shows("New clothes available in your locker"); }, 0.5));
}

INSTANTIATE_TEST_SUITE_P(EachHandAndWay, ThrowIntoTheSea,
                         testing::Values(Case{Hands::kKeyboardAndMouse, Way::kCarried},
                                         Case{Hands::kKeyboardAndMouse, Way::kDragged},
                                         Case{Hands::kController, Way::kCarried},
                                         Case{Hands::kController, Way::kDragged},
                                         Case{Hands::kTouch, Way::kCarried},
                                         Case{Hands::kTouch, Way::kDragged}),
                         NameOf);

// Two bodies lie on the boardwalk, a step apart, at the water's edge.
class AtTheEdge : public testing::Test {
 protected:
  static constexpr Vec3 kFirst{38.9f, 0, 3};
  static constexpr Vec3 kSecond{38.9f, 0, 4.5f};

  AtTheEdge() : driver({.scene = "School"}) {
    first = support::KillAt(driver, "Kaede", kFirst);
    second = support::KillAt(driver, "Chiyo", kSecond);
  }

  // She takes the body up, or by the hands, and throws it at once.
  void Throw(const Object& body, Way way) {
    support::StandByBody(driver, body);
    way == Way::kCarried ? support::Lift(driver) : support::TakeByTheHands(driver);
    ASSERT_TRUE(driver.The<game::WaterDiscardBody>().onTrigger);
    driver.Tap("A");
    ASSERT_TRUE(Frozen(driver));
  }

  support::ClearsTheNotice clears;
  playtest::Driver driver;
  Ref<Object> first;
  Ref<Object> second;
};

// The first limb in makes the splash and the count; whatever else falls in while the spray is up is unseen.
TEST_F(AtTheEdge, OneSplashCountsOneBody) {
  Throw(*first, Way::kCarried);
  ASSERT_TRUE(driver.WaitUntil([&] { return !Frozen(driver); }, 1));
  Throw(*second, Way::kCarried);
  ASSERT_TRUE(driver.WaitUntil([&] { return !first && !second; }, 5));
  EXPECT_EQ(PoliceSchool::BodiesInWater, 1);
}

// A body on its way into the sea is no longer hers to take, and the shore goes on serving the next one.
TEST_F(AtTheEdge, AThrownBodyCanNoLongerBeTaken) {
  Throw(*first, Way::kDragged);
  // Heaved up in front of her, it is within her reach, but offers nothing.
  driver.Wait(0.1);
  for (const game::PromptLook* prompt : first->GetAllInChildren<game::PromptLook>()) {
    EXPECT_FALSE(prompt->_promptObject);
    EXPECT_FALSE(prompt->_triangleObject);
  }
  driver.Hold("Y", 0.3);
  driver.Hold("Interact", 0.3);
  EXPECT_FALSE(ConfigGame::isCarry);
  EXPECT_FALSE(ConfigGame::isPushing);
  ASSERT_TRUE(driver.WaitUntil([&] { return !first; }, 5));
  EXPECT_EQ(PoliceSchool::BodiesInWater, 1);
  EXPECT_FALSE(driver.The<game::WaterDiscardBody>().onTrigger);

  driver.Wait(kSinking);
  Throw(*second, Way::kDragged);
  ASSERT_TRUE(driver.WaitUntil([&] { return !second; }, 5));
  EXPECT_EQ(PoliceSchool::BodiesInWater, 2);
}

// Put down at the edge, the body stays on the boards: "A" no longer throws it, though the key shows until
// she walks away.
TEST_F(AtTheEdge, ABodyPutDownAtTheEdgeStaysAshore) {
  support::StandByBody(driver, *first);
  support::Lift(driver);
  driver.Wait(1);
  driver.Tap("Crouch");
  EXPECT_FALSE(ConfigGame::isCarry);
  driver.Tap("A");
  EXPECT_FALSE(Frozen(driver));
  EXPECT_EQ(KeyOpacity(driver), 1);
  driver.Wait(kToTheWater);
  EXPECT_EQ(PoliceSchool::BodiesInWater, 0);
  EXPECT_TRUE(first);

  driver.GoTo(support::kByTheSea);
  EXPECT_EQ(KeyOpacity(driver), 0);
}

}  // namespace
