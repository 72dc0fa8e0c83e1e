// Carrying and dragging a body through the school: what lets go of it, how a drag slows her turns and leaves
// a trail, and a ragdoll that holds together through doorways and on the stairs.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/clips/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PullRagdoll.h"
#include "game/player/PkyController.h"
#include "support/Bodies.h"

namespace {

using namespace engine;
using game::ConfigGame;

// The shortest hold of a button that a physics step is sure to see.
constexpr double kPress = 0.1;
// The mouse's travel that turns the view a quarter round.
constexpr float kQuarterTurnPixels = 562.5f;

bool Carrying(playtest::Driver& driver) {
  return ConfigGame::isCarry && driver.Player().Require<Animator>().GetBool("Carry");
}
bool Dragging(playtest::Driver& driver) {
  return ConfigGame::isPushing && driver.Player().Require<Animator>().GetBool("Drag");
}

class BodyInHerHands : public testing::Test {
 protected:
  BodyInHerHands() : driver({.scene = "School"}) {
    body = support::KillAt(driver, "Kaede", support::kByTheSea);
    support::StandByBody(driver, *body);
  }

  playtest::Driver driver;
  Ref<Object> body;
};

TEST_F(BodyInHerHands, ACarriedBodyIsPutDownOnlyAfterAMoment) {
  support::Lift(driver);
  ASSERT_TRUE(Carrying(driver));
  EXPECT_TRUE(ConfigGame::isInteracting);
  EXPECT_TRUE(body->Require<Animator>().IsLive()) << "the body takes its carried pose";

  // The press of "A" that comes too soon after lifting does nothing.
  driver.Hold("A", kPress);
  EXPECT_TRUE(Carrying(driver));
  driver.Wait(1);
  driver.Hold("A", kPress);
  EXPECT_FALSE(Carrying(driver));
  EXPECT_FALSE(ConfigGame::isInteracting);
  EXPECT_FALSE(body->Require<Animator>().IsLive()) << "it falls as a ragdoll";
  EXPECT_FALSE(body->Require<Animator>().GetBool("Carry"));
}

TEST_F(BodyInHerHands, EachWayOfLettingGoEndsADrag) {
  for (const char* action : {"A", "Crouch", "Run"}) {
    SCOPED_TRACE(action);
    support::StandByBody(driver, *body);
    support::TakeByTheHands(driver);
    ASSERT_TRUE(Dragging(driver));
    driver.Hold(action, kPress);
    EXPECT_FALSE(Dragging(driver));
    EXPECT_FALSE(ConfigGame::isInteracting);
    // A crouch that let go doesn't also crouch her.
    if (driver.Player().Require<game::PkyController>().isCrouch) driver.Hold("Crouch", kPress);
  }
}

TEST_F(BodyInHerHands, AtARunTheBodyIsHeldHigher) {
  support::Lift(driver);
  const Object& holding = *driver.GetScene().FindWithTag("CarryPos");
  EXPECT_EQ(holding.LocalPosition(), content::staging::kCarryPos);
  driver.Action("Run", true);
  driver.Key("W", true);
  driver.Wait(0.5);
  EXPECT_GT(holding.LocalPosition().z, content::staging::kCarryPos.z);
  EXPECT_TRUE(Carrying(driver)) << "running doesn't drop a carried body";
  driver.Action("Run", false);
  driver.Key("W", false);
  driver.Wait(0.5);
  EXPECT_EQ(holding.LocalPosition(), content::staging::kCarryPos);
}

// Her turns slow while she drags, and stay a little slower after her first drag than before it.
TEST_F(BodyInHerHands, ADragSlowsHerTurnsAndBleedsOnlyTheFirstTime) {
  const auto& controller = driver.Player().Require<game::PkyController>();
  const float before = controller.TurnSmoothTime;
  support::TakeByTheHands(driver);
  EXPECT_FLOAT_EQ(controller.TurnSmoothTime, before * 2.5f);
  driver.Wait(1);
  driver.Hold("A", kPress);
  EXPECT_FLOAT_EQ(controller.TurnSmoothTime, 0.15f);
  const Vec3 left = support::HipsOf(*body);

  // Nine pools, a second apart from two seconds in, all where the short drag ended.
  const auto pools = [&] {
    std::vector<Vec3> found;
    for (const auto& object : driver.GetScene().Objects()) {
      if (object->Name() == "BloodPool" && object->IsActive()) found.push_back(object->Position());
    }
    return found;
  };
  driver.Wait(9);
  ASSERT_EQ(pools().size(), 9u);
  for (const Vec3& pool : pools()) {
    EXPECT_LT(Distance(Vec3{pool.x, 0, pool.z}, Vec3{left.x, 0, left.z}), 0.3f);
    EXPECT_NEAR(pool.y, driver.Player().Position().y, 0.05f);
  }

  support::StandByBody(driver, *body);
  support::TakeByTheHands(driver);
  EXPECT_FLOAT_EQ(controller.TurnSmoothTime, 0.15f * 2.5f);
  driver.Wait(12);
  EXPECT_EQ(pools().size(), 9u);
}

using support::FloorUnder;
using support::stairs::kLanding;

// Metres: how far a limb may sink into what it lies on, how high a ragdoll's hips may rise over it, and the
// fastest that any limb may fly.
constexpr float kSink = 0.05f;
constexpr float kMostRise = 1;
constexpr float kMostSpeed = 8;

// Rides on the body and notes, every physics step, the worst that it has come to as a ragdoll.
class Watch final : public Component {
 public:
  void FixedUpdate() override {
    if (Require<Animator>().IsLive()) return;
    const Vec3 hips = support::HipsOf(Owner());
    rise = std::max(rise, hips.y - FloorUnder(hips));
    fastest = std::max(fastest, support::ShapeOf(Owner()).fastest);
    for (const Ref<Rigidbody>& limb : Require<game::KillScriptSolo>()._rbody) {
      const Vec3 at = limb->Owner().Position();
      sunk = std::max(sunk, FloorUnder(at) - at.y);
    }
  }

  float sunk = 0;
  float rise = 0;
  float fastest = 0;
};

class BodyIndoors : public testing::Test {
 protected:
  BodyIndoors() : driver({.scene = "School"}) {
    // The senpai keeps to the hall, where he would see it all and end the day.
    driver.Find("Haruto").SetActive(false);
  }

  Watch& MakeBody(const std::string& name, const Vec3& at) {
    body = support::KillAt(driver, name, at);
    return body->Add<Watch>();
  }

  bool Settles() {
    return driver.WaitUntil([&] { return support::ShapeOf(*body).resting; }, 8);
  }

  static void ExpectWhole(const Watch& watch) {
    EXPECT_LT(watch.sunk, kSink);
    EXPECT_LT(watch.rise, kMostRise);
    EXPECT_LT(watch.fastest, kMostSpeed);
  }

  playtest::Driver driver;
  Ref<Object> body;
};

TEST_F(BodyIndoors, DraggedOutOfAClassroomAndAlongTheCorridor) {
  const Watch& watch = MakeBody("Kenta", {-17.9f, 0, 2});
  support::StandByBody(driver, *body);
  support::TakeByTheHands(driver);
  driver.GoTo(Vec3{-17.9f, 0, 6.2f}, 0.4f);
  driver.GoTo(Vec3{-12, 0, 6.2f}, 0.4f);
  EXPECT_GT(support::HipsOf(*body).z, 4.5f) << "the body came out through the door";
  driver.Hold("Crouch", kPress);
  EXPECT_TRUE(Settles());
  ExpectWhole(watch);
}

TEST_F(BodyIndoors, CarriedUpTheStairsAndDraggedDownAgain) {
  const Watch& watch = MakeBody("Kenta", {-14.5f, 0, 6});
  support::StandByBody(driver, *body);
  support::Lift(driver);
  driver.GoTo(Vec3{-14.5f, kLanding, -6}, 0.4f);
  driver.Hold("Crouch", kPress);
  ASSERT_TRUE(Settles());
  EXPECT_NEAR(support::HipsOf(*body).y, kLanding, 0.3f) << "it lies on the landing";

  support::StandByBody(driver, *body);
  support::TakeByTheHands(driver);
  driver.GoTo(Vec3{-14.5f, 0, 3.5f}, 0.4f);
  driver.Hold("Crouch", kPress);
  ASSERT_TRUE(Settles());
  EXPECT_LT(support::HipsOf(*body).y, 1) << "it came down the stairs";
  ExpectWhole(watch);
}

// She has gone round a wall that the body could not: it is brought through to her rather than left behind.
TEST_F(BodyIndoors, ABodyCaughtBehindAWallIsBroughtToHer) {
  const Watch& watch = MakeBody("Kenta", {-22, 0, 5});
  support::StandByBody(driver, *body);
  // The classroom's wall behind her brings the view up close behind her head; turned along the corridor, it
  // sees the body at her feet.
  driver.MoveMouse({kQuarterTurnPixels, 0});
  driver.Wait(0.5);
  support::TakeByTheHands(driver);
  driver.Wait(1);
  // The classroom's wall runs along z = 4, between the corridor and her.
  driver.Place("Player", {-22, 0, 2.6f}, 180);
  driver.Wait(0.3);
  EXPECT_GT(support::HipsOf(*body).z, 4) << "not at once";
  driver.Wait(0.5);
  EXPECT_LT(support::HipsOf(*body).z, 4);
  driver.Hold("Crouch", kPress);
  EXPECT_TRUE(Settles());
  ExpectWhole(watch);
}

}  // namespace
