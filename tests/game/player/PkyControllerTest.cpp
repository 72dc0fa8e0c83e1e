#include "game/player/PkyController.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/CharacterController.h"
#include "game/frame/ConfigGame.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using game::ConfigGame;
using playtest::Hands;
using support::YardStage;
namespace yard = support::yard;

// The phone's crouch button, in screen pixels.
constexpr Vec2 kCrouchButton{990, 54};
constexpr int kFinger = yard::kJoystickFinger;

constexpr float kLift = 0.05f;
constexpr float kStandingHeight = 1.56f;
constexpr float kCrouchingHeight = 1;

// Each test leaves the shared state as a new day finds it.
class PlayerControl : public testing::Test {
 protected:
  void TearDown() override {
    ConfigGame::isPushing = false;
    ConfigGame::isCameraFPP = false;
    ConfigGame::GlobalTimeScale = 1;
  }
};

struct Pace {
  const char* how;
  Hands hands;
  void (*move)(YardStage& yard, bool held);
  float speed;
};

void HoldW(YardStage& yard, bool held) { yard.Key("W", held); }
void HoldWAndShift(YardStage& yard, bool held) {
  yard.Key("W", held);
  yard.Key("Left Shift", held);
}
void PushStick(YardStage& yard, bool held) { yard.Stick(Stick::kLeft, held ? Vec2{0, 1} : Vec2{0}); }
void NudgeStick(YardStage& yard, bool held) { yard.Stick(Stick::kLeft, held ? Vec2{0, 0.35f} : Vec2{0}); }
void PushStickAndTrigger(YardStage& yard, bool held) {
  PushStick(yard, held);
  yard.Pad("righttrigger", held);
}
void NudgeJoystick(YardStage& yard, bool held) {
  yard.Touch(kFinger, yard::kJoystickMiddle + yard::kSlightPush, held);
}
void PushJoystick(YardStage& yard, bool held) {
  yard.Touch(kFinger, yard::kJoystickMiddle + yard::kFullPush, held);
}

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.how; }

class Paces : public PlayerControl, public testing::WithParamInterface<Pace> {};

// However far the stick is pushed she walks at the walking speed; running takes the run button on the
// desktop and a full push on a phone.
TEST_P(Paces, SheMovesAtTheSetSpeed) {
  const Pace& pace = GetParam();
  YardStage yard{{.hands = pace.hands}};
  constexpr double kSeconds = 1;
  const float metres = yard.Travel([&](bool held) { pace.move(yard, held); }, kSeconds);
  EXPECT_NEAR(metres, pace.speed * kSeconds, 0.04f * pace.speed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryHand, Paces,
    testing::Values(Pace{"W", Hands::kKeyboardAndMouse, HoldW, yard::kWalkSpeed},
                    Pace{"W and Left Shift", Hands::kKeyboardAndMouse, HoldWAndShift, yard::kRunSpeed},
                    Pace{"the left stick", Hands::kController, PushStick, yard::kWalkSpeed},
                    Pace{"a nudge of the left stick", Hands::kController, NudgeStick, yard::kWalkSpeed},
                    Pace{"the left stick and the trigger", Hands::kController, PushStickAndTrigger,
                         yard::kRunSpeed},
                    Pace{"a nudge of the joystick", Hands::kTouch, NudgeJoystick, yard::kWalkSpeed},
                    Pace{"the joystick pushed all the way", Hands::kTouch, PushJoystick, yard::kRunSpeed}),
    [](const testing::TestParamInfo<Pace>& info) { return std::to_string(info.index); });

// Forward is wherever the camera looks, and she turns to face the way she goes.
TEST_F(PlayerControl, WalksWhereTheCameraLooksAndTurnsThatWay) {
  YardStage yard;
  // A quarter turn of the view to the right, by the mouse.
  yard.MoveMouse({562.5f, 0});
  yard.Frame();
  ASSERT_NEAR(yard.Eye().Yaw(), 90, 2);

  const Vec3 from = yard.Player().Position();
  yard.Walk(1);
  const Vec3 moved = yard.Player().Position() - from;
  EXPECT_GT(moved.x, 1.2f);
  EXPECT_NEAR(moved.z, 0, 0.1f);
  EXPECT_NEAR(DeltaAngle(yard.Player().Yaw(), 90), 0, 3);
}

TEST_F(PlayerControl, FlagsHerMotionForTheAnimatorAndForgetsTheRunWhenSheStops) {
  YardStage yard;
  Animator& animator = yard.PlayerAnimator();
  yard.Key("W", true);
  yard.Key("Left Shift", true);
  yard.Wait(0.3);
  EXPECT_TRUE(animator.GetBool("Walk"));
  EXPECT_TRUE(animator.GetBool("Run"));
  EXPECT_EQ(yard.Controller().speed, yard::kRunSpeed);
  yard.Key("W", false);
  yard.Wait(0.1);
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_FALSE(animator.GetBool("Run"));
  EXPECT_EQ(yard.Controller().speed, yard::kWalkSpeed);
  yard.Key("Left Shift", false);
}

struct Crouching {
  const char* how;
  Hands hands;
  void (*press)(YardStage& yard);
};

void PrintTo(const Crouching& crouching, std::ostream* out) { *out << crouching.how; }

class CrouchHands : public PlayerControl, public testing::WithParamInterface<Crouching> {};

// Each change lifts her by 5 cm, so that the resized capsule never starts in the floor; the camera looks
// lower while she is down.
TEST_P(CrouchHands, CrouchesAndStandsWithTheLift) {
  YardStage yard{{.hands = GetParam().hands}};
  yard.Wait(0.5);
  game::PkyController& controller = yard.Controller();
  const float floor = yard.Player().Position().y;
  // As while a photo is taken: nothing falls, yet crouching still answers, so each lift stays to be seen.
  ConfigGame::GlobalTimeScale = 0;
  yard.Frame();

  GetParam().press(yard);
  EXPECT_TRUE(controller.isCrouch);
  EXPECT_TRUE(yard.PlayerAnimator().GetBool("Crouch"));
  EXPECT_NEAR(yard.Player().Position().y, floor + kLift, 1e-4f);
  EXPECT_EQ(yard.Capsule().height, kCrouchingHeight);
  EXPECT_EQ(yard.Capsule().center.y, kCrouchingHeight / 2);
  EXPECT_EQ(yard.Rig().lookAt, controller.crouchCamlook);

  GetParam().press(yard);
  EXPECT_FALSE(controller.isCrouch);
  EXPECT_FALSE(yard.PlayerAnimator().GetBool("Crouch"));
  EXPECT_NEAR(yard.Player().Position().y, floor + 2 * kLift, 1e-4f);
  EXPECT_EQ(yard.Capsule().height, kStandingHeight);
  EXPECT_EQ(yard.Rig().lookAt, controller.normalCamlook);

  ConfigGame::GlobalTimeScale = 1;
  yard.Wait(0.5);
  EXPECT_NEAR(yard.Player().Position().y, floor, 0.005f);
  EXPECT_TRUE(controller.IsGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    EveryHand, CrouchHands,
    testing::Values(Crouching{"C", Hands::kKeyboardAndMouse, [](YardStage& yard) { yard.TapKey("C"); }},
                    Crouching{"the left stick's click", Hands::kController,
                              [](YardStage& yard) { yard.TapPad("leftstick"); }},
                    Crouching{"the crouch button", Hands::kTouch,
                              [](YardStage& yard) {
                                yard.Touch(kFinger, kCrouchButton, true);
                                yard.Wait(0.05);
                                yard.Touch(kFinger, kCrouchButton, false);
                                yard.Wait(0.05);
                              }}),
    [](const testing::TestParamInfo<Crouching>& info) { return std::to_string(info.index); });

TEST_F(PlayerControl, CrouchingSheOnlyWalksEvenWithRunHeld) {
  YardStage yard;
  yard.TapKey("C");
  ASSERT_TRUE(yard.Controller().isCrouch);
  const float metres = yard.Travel([&](bool held) { HoldWAndShift(yard, held); }, 1);
  EXPECT_NEAR(metres, yard::kWalkSpeed, 0.06f);
  EXPECT_FALSE(yard.PlayerAnimator().GetBool("Run"));
}

struct Climb {
  const char* what;
  Vec3 start;
  double seconds;
  float height;
};

void PrintTo(const Climb& climb, std::ostream* out) { *out << climb.what; }

const char* NameOf(Hands hands) {
  switch (hands) {
    case Hands::kKeyboardAndMouse:
      return "keys";
    case Hands::kController:
      return "stick";
    case Hands::kTouch:
      return "joystick";
  }
  return "";
}

class Climbs : public PlayerControl, public testing::WithParamInterface<std::tuple<Climb, Hands>> {};

// Walking on, by any hand, she goes up what is low enough to step on at her usual pace, and stands on top.
TEST_P(Climbs, SheWalksUpOntoIt) {
  const auto& [climb, hands] = GetParam();
  YardStage yard{{.hands = hands}, {climb.start, 0}};
  yard.Walk(climb.seconds);
  yard.Wait(0.3);
  const Vec3 at = yard.Player().Position();
  EXPECT_NEAR(at.y, climb.height, 0.01f);
  EXPECT_TRUE(yard.Controller().IsGrounded());
  EXPECT_NEAR(at.z - climb.start.z, yard::kWalkSpeed * climb.seconds, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(
    StepAndStairs, Climbs,
    testing::Combine(testing::Values(Climb{"step", {yard::kStepLane, 0, 0.5f}, 2.5, yard::kStepHeight},
                                     Climb{"stairs", {yard::kStairsLane, 0, 0.5f}, 5, yard::kLandingHeight}),
                     testing::Values(Hands::kKeyboardAndMouse, Hands::kController, Hands::kTouch)),
    [](const testing::TestParamInfo<std::tuple<Climb, Hands>>& info) {
      return std::string{std::get<0>(info.param).what} + "By" + NameOf(std::get<1>(info.param));
    });

// A slow frame asks for a long stride; she still takes the stairs one step at a time, as fast as ever.
TEST_F(PlayerControl, RunsUpTheStairsAsFastAtTenFramesASecondAsAtSixty) {
  std::vector<float> reached;
  for (const int fps : {60, 10}) {
    YardStage yard{{.fps = fps}, {{yard::kStairsLane, 0, 0.5f}, 0}};
    const float metres = yard.Travel([&](bool held) { HoldWAndShift(yard, held); }, 0.8);
    EXPECT_GT(yard.Player().Position().y, 1) << fps << " frames a second";
    reached.push_back(metres);
  }
  EXPECT_NEAR(reached[1], reached[0], 0.4f);
}

// She falls ever faster up to her top speed, and stops on the floor.
TEST_F(PlayerControl, FallsAndLandsOnTheFloor) {
  YardStage yard;
  game::PkyController& controller = yard.Controller();
  constexpr float kHeight = 40;
  yard.Place("Player", {0, kHeight, 0});
  yard.Wait(0.4);
  // Half of 15 m/s² over 0.4 s squared, and a frame or so more as frames count it.
  EXPECT_NEAR(kHeight - yard.Player().Position().y, 1.3f, 0.15f);
  EXPECT_FALSE(controller.IsGrounded());

  yard.Wait(1);
  const float before = yard.Player().Position().y;
  yard.Wait(0.5);
  EXPECT_NEAR(before - yard.Player().Position().y, -controller.MaxGravity * 0.5f, 0.3f);

  yard.Wait(3);
  EXPECT_NEAR(yard.Player().Position().y, 0, 0.005f);
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_EQ(controller.currentGravity, controller.constantGravity);
}

TEST_F(PlayerControl, WalksOffTheLandingAndLandsBelow) {
  YardStage yard{{}, {{yard::kStairsLane, 0, 0.5f}, 0}};
  yard.Walk(5);
  ASSERT_NEAR(yard.Player().Position().y, yard::kLandingHeight, 0.01f);
  yard.Walk(1.8);
  EXPECT_GT(yard.Player().Position().z, yard::kLandingEnd);
  yard.Wait(1);
  EXPECT_NEAR(yard.Player().Position().y, 0, 0.005f);
  EXPECT_TRUE(yard.Controller().IsGrounded());
}

// Whoever takes her over finds her standing, still and in place; given back, she carries on as she was.
TEST_F(PlayerControl, SwitchedOffSheIsFrozenStandingWhereSheIs) {
  YardStage yard;
  game::PkyController& controller = yard.Controller();
  Animator& animator = yard.PlayerAnimator();
  yard.TapKey("C");
  yard.Key("W", true);
  yard.Wait(0.5);
  ASSERT_TRUE(controller.isCrouch);
  ASSERT_TRUE(animator.GetBool("Walk"));

  const float y = yard.Player().Position().y;
  controller.SetEnabled(false);
  EXPECT_FALSE(controller.isCrouch);
  EXPECT_FALSE(animator.GetBool("Crouch"));
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_FALSE(animator.GetBool("Run"));
  EXPECT_NEAR(yard.Player().Position().y, y + kLift, 1e-4f);
  EXPECT_EQ(yard.Capsule().height, kStandingHeight);

  const Vec3 frozen = yard.Player().Position();
  yard.Key("Left Shift", true);
  yard.TapKey("C");
  yard.Wait(1);
  EXPECT_EQ(yard.Player().Position(), frozen);
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_FALSE(controller.isCrouch);

  controller.SetEnabled(true);
  yard.Wait(1);
  EXPECT_GT(yard.Player().Position().z - frozen.z, 4);
  EXPECT_NEAR(yard.Player().Position().y, 0, 0.005f);
  EXPECT_TRUE(animator.GetBool("Run"));
  yard.Key("W", false);
  yard.Key("Left Shift", false);
}

struct Burden {
  const char* what;
  void (*begin)(YardStage& yard);
  float speed;
  // Her yaw while she goes toward -x, the camera looking along +z.
  float facing;
};

void PrintTo(const Burden& burden, std::ostream* out) { *out << burden.what; }

class Burdens : public PlayerControl, public testing::WithParamInterface<Burden> {};

// Dragging a body, aiming her phone or near her senpai she cannot crouch, and stands up if she was; she may
// not run with a body or her phone.
TEST_P(Burdens, SheStandsUpAndMovesAsItAllows) {
  const Burden& burden = GetParam();
  YardStage yard;
  yard.TapKey("C");
  ASSERT_TRUE(yard.Controller().isCrouch);
  burden.begin(yard);
  yard.Frame();
  EXPECT_FALSE(yard.Controller().isCrouch);
  yard.TapKey("C");
  EXPECT_FALSE(yard.Controller().isCrouch);

  const float metres = yard.Travel(
      [&](bool held) {
        yard.Key("A", held);
        yard.Key("Left Shift", held);
      },
      1);
  EXPECT_NEAR(metres, burden.speed, 0.04f * burden.speed);
  EXPECT_NEAR(DeltaAngle(yard.Player().Yaw(), burden.facing), 0, 3);
}

INSTANTIATE_TEST_SUITE_P(
    DragPhoneAndSenpai, Burdens,
    testing::Values(Burden{"a body", [](YardStage&) { ConfigGame::isPushing = true; }, 1, 90},
                    Burden{"her phone's camera", [](YardStage&) { ConfigGame::isCameraFPP = true; }, 1, 0},
                    Burden{"her senpai", [](YardStage& yard) { yard.PlayerAnimator().SetBool("Shy", true); },
                           yard::kRunSpeed, -90}),
    [](const testing::TestParamInfo<Burden>& info) { return std::to_string(info.index); });

}  // namespace
