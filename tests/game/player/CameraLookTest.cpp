#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SkinnedStandIn.h"
#include "engine/storage/SavedValues.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/player/CineTouch.h"
#include "game/player/PkyController.h"
#include "game/player/RovizCamera.h"
#include "playtest/Driver.h"
#include "support/Yard.h"

namespace {

using namespace engine;
using game::CineTouch;
using game::ConfigGame;
using playtest::Hands;
using support::YardStage;
namespace yard = support::yard;

// Positive pitch looks down.
float Pitch(const Object& eye) { return EulerAngles(eye.Rotation()).x; }

// Nothing solid, not even a post or a railing, is within a near plane's reach of the lens, nothing stands
// between it and her head, and her head is in the picture.
testing::AssertionResult SeesHerFromTheOpen(playtest::Driver& driver, const Object& lens,
                                            const OrbitRig& rig) {
  constexpr float kLensReach = 0.1f;
  constexpr float kHeadAboveBone = 0.1f;
  auto& physics = driver.Use<Physics>();
  const Vec3 eye = lens.Position();
  const Vec3 her = rig.follow->FindBelow("Head")->Position() + kUp * kHeadAboveBone;
  if (!physics.OverlapSphere(eye, kLensReach, game::layer::kSolidMask).empty()) {
    return testing::AssertionFailure()
           << "the camera at " << eye.x << ", " << eye.y << ", " << eye.z << " is inside something";
  }
  if (auto hit = physics.Raycast(her, eye - her, Distance(her, eye), game::layer::kSolidMask)) {
    return testing::AssertionFailure() << "the camera at " << eye.x << ", " << eye.y << ", " << eye.z
                                       << " is behind " << hit->collider->Owner().Name();
  }
  const Vec3 seen = Camera::Main(driver.GetScene())->WorldToViewport(her);
  if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) {
    return testing::AssertionFailure() << "she is out of the picture, at " << seen.x << ", " << seen.y;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult SeesHerFromTheOpen(YardStage& stage) {
  return SeesHerFromTheOpen(stage, stage.Eye(), stage.Rig());
}

// Turns the view once round in four seconds, swinging it from low to high and back twice, and counts the
// frames in which it did not see her from the open; the first few are reported.
int TroubledFramesAllTheWayRound(playtest::Driver& driver, const Object& lens, const OrbitRig& rig) {
  constexpr int kFrames = 240;
  int troubled = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float tilt = 12 * std::cos(static_cast<float>(frame) * 4 * kPi / kFrames);
    driver.MoveMouse({9.4f, tilt});
    driver.Frame();
    const auto seen = SeesHerFromTheOpen(driver, lens, rig);
    if (!seen && ++troubled <= 3) ADD_FAILURE() << "frame " << frame << ": " << seen.message();
  }
  return troubled;
}

struct Look {
  const char* how;
  Hands hands;
  // Moves the view up for a moment when `up`, and down otherwise.
  void (*look)(YardStage& stage, bool up);
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.how; }

class LookUp : public testing::TestWithParam<Look> {};

// With the settings as they come, pushing the mouse or the right stick up looks up, and down looks down.
TEST_P(LookUp, TheViewFollowsTheHand) {
  YardStage stage{{.hands = GetParam().hands}};
  stage.Wait(0.5);
  const float level = Pitch(stage.Eye());
  GetParam().look(stage, true);
  stage.Wait(0.2);
  EXPECT_LT(Pitch(stage.Eye()), level - 5);
  GetParam().look(stage, false);
  GetParam().look(stage, false);
  stage.Wait(0.2);
  EXPECT_GT(Pitch(stage.Eye()), level + 5);
}

INSTANTIATE_TEST_SUITE_P(MouseAndStick, LookUp,
                         testing::Values(Look{"the mouse", Hands::kKeyboardAndMouse,
                                              [](YardStage& stage, bool up) {
                                                for (int frame = 0; frame < 10; ++frame) {
                                                  stage.MoveMouse({0, up ? 20.0f : -20.0f});
                                                  stage.Frame();
                                                }
                                              }},
                                         Look{"the right stick", Hands::kController,
                                              [](YardStage& stage, bool up) {
                                                stage.Stick(Stick::kRight, {0, up ? 1.0f : -1.0f});
                                                stage.Wait(0.15);
                                                stage.Stick(Stick::kRight, Vec2{0});
                                              }}),
                         [](const testing::TestParamInfo<Look>& info) { return std::to_string(info.index); });

struct Place {
  const char* where;
  Vec3 position;
  bool crouched;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.where; }

class KeepsOutOfWalls : public testing::TestWithParam<Place> {};

// Turned all the way round at every height, the view never enters the wall, the stairs, the landing over her
// head or the floor.
TEST_P(KeepsOutOfWalls, AllTheWayRound) {
  YardStage stage;
  stage.Place("Player", GetParam().position, 0);
  stage.Wait(0.5);
  if (GetParam().crouched) stage.TapKey("C");

  EXPECT_EQ(TroubledFramesAllTheWayRound(stage, stage.Eye(), stage.Rig()), 0);
}

// In the school the lamp posts by the sea garden stop her feet; turned all the way round beside each, the
// view never sits inside one or behind one.
TEST(CameraLook, KeepsOutOfTheLampPostsBesideTheSeaGarden) {
  playtest::Driver driver{{.scene = "School"}};
  driver.Wait(1);
  const Object& lens = Camera::Main(driver.GetScene())->Owner();
  const OrbitRig& rig = driver.The<OrbitRig>();
  // Where each post stands, in the school's plan, and a step from it where she stands.
  constexpr Vec3 kPosts[] = {{16.4f, 0, 4.2f}, {24, 0, 4.2f}};
  constexpr Vec3 kStepAway{0, 0, 1.2f};
  for (const Vec3& post : kPosts) {
    SCOPED_TRACE(testing::Message() << "by the post at " << post.x << ", " << post.z);
    driver.Place("Player", post + kStepAway, 0);
    driver.Wait(0.5);
    EXPECT_EQ(TroubledFramesAllTheWayRound(driver, lens, rig), 0);
  }
}

// A tree in the school's plan, and where she stands under its crown, a step from the trunk.
struct Tree {
  const char* which;
  Vec3 foot;
};

void PrintTo(const Tree& tree, std::ostream* out) { *out << tree.which; }

class KeepsOutOfTheTrees : public testing::TestWithParam<Tree> {};

// Under every kind of tree, turned all the way round from low to high, the view never sits inside the crown
// nor looks at her through it.
TEST_P(KeepsOutOfTheTrees, AllTheWayRound) {
  constexpr Vec3 kUnderTheCrown{0.9f, 0, 0.3f};
  constexpr float kOverHerHead = 4;
  playtest::Driver driver{{.scene = "School"}};
  driver.Wait(1);
  const Object& lens = Camera::Main(driver.GetScene())->Owner();
  const OrbitRig& rig = driver.The<OrbitRig>();
  driver.Place("Player", GetParam().foot + kUnderTheCrown, 0);
  driver.Wait(0.5);
  const Vec3 head = rig.lookAt->Position();
  ASSERT_TRUE(driver.Use<Physics>().Raycast(head, kUp, kOverHerHead, game::layer::kSolidMask))
      << "no crown over her head";
  EXPECT_EQ(TroubledFramesAllTheWayRound(driver, lens, rig), 0);
}

INSTANTIATE_TEST_SUITE_P(InTheGrounds, KeepsOutOfTheTrees,
                         testing::Values(Tree{"a large cherry on the avenue", {-11.2f, 0, -24.5f}},
                                         Tree{"a small cherry in the garden", {-18, 0, 20.2f}},
                                         Tree{"a small leafy tree by the east fence", {33.6f, 0, 15}},
                                         Tree{"a pine on the north lawn", {6, 0, 31.8f}}),
                         [](const testing::TestParamInfo<Tree>& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    AroundTheYard, KeepsOutOfWalls,
    testing::Values(
        Place{"against the wall", {yard::kWallFace - 0.3f, 0, 4}, false},
        Place{"under the landing", yard::kUnderLanding, false},
        Place{"crouched under the landing", yard::kUnderLanding, true},
        Place{"beside the stairs", {yard::kStairsLane + 1.1f, 0, 4}, false},
        Place{"halfway up the stairs", {yard::kStairsLane, 1.08f, yard::kStairsStart + 1.7f}, false},
        Place{"on the landing's edge",
              {yard::kStairsLane, yard::kLandingHeight, yard::kLandingEnd - 0.3f},
              false}),
    [](const testing::TestParamInfo<Place>& info) { return std::to_string(info.index); });

// Walking along the wall with the view turned toward it, the camera slides along its face.
TEST(CameraLook, ComesInRatherThanGoThroughTheWall) {
  YardStage stage{{}, {{yard::kWallFace - 0.4f, 0, -2}, 0}};
  // A quarter turn to the left: the view looks along -x, so it would sit behind the wall.
  stage.MoveMouse({-562.5f, 0});
  stage.Wait(0.5);
  stage.Key("D", true);
  for (int frame = 0; frame < 120; ++frame) {
    stage.Frame();
    ASSERT_TRUE(SeesHerFromTheOpen(stage)) << "frame " << frame;
    ASSERT_LT(stage.Eye().Position().x, yard::kWallFace);
  }
  stage.Key("D", false);
}

// A classmate who stands where the view is fades as the lens nears her and is gone while it is inside her, so
// that no one walking past fills the picture from within; a step away she is whole again, and she never pops.
TEST(CameraLook, FadesAnyoneElseThatTheLensComesNear) {
  playtest::Driver driver({.scene = "School", .chapter = 5});
  driver.Place("Player", {-2, 0, 8}, 180);
  driver.Wait(3);
  Object& rina = driver.Find("Rina");
  rina.Get<NavAgent>()->SetEnabled(false);
  const SkinnedStandIn& figure = *rina.Get<SkinnedStandIn>();
  const auto faintest = [&] {
    float least = 1;
    for (const Ref<SkinnedMeshRenderer>& part : figure.parts) least = std::min(least, part->opacity);
    return least;
  };
  const Object& eye = Camera::Main(driver.GetScene())->Owner();
  // Square to the view, so that she steps out of the lens's way rather than along it.
  const Vec3 aside = eye.Rotation() * kRight;
  const Vec3 lens = eye.Position();
  float last = 0;
  bool between = false;
  for (float metres = 0; metres <= 1.5f; metres += 0.05f) {
    SCOPED_TRACE(metres);
    rina.SetPosition(Vec3{lens.x, 0, lens.z} + aside * metres);
    driver.Frame();
    const float opacity = faintest();
    if (metres == 0) {
      EXPECT_EQ(opacity, 0);
    }
    EXPECT_GE(opacity, last);
    EXPECT_LT(opacity - last, 0.25f) << "she popped in";
    between = between || (opacity > 0 && opacity < 1);
    last = opacity;
  }
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(between);
}

// Four notches make a whole unit of the wheel's axis, which is ten degrees.
TEST(CameraLook, TheWheelZoomsWithinItsRange) {
  YardStage stage;
  OrbitRig& rig = stage.Rig();
  const float start = rig.fieldOfView;
  stage.Wheel(4);
  stage.Frame();
  EXPECT_FLOAT_EQ(rig.fieldOfView, start - 10);
  EXPECT_FLOAT_EQ(Camera::Main(stage.GetScene())->fieldOfView, rig.fieldOfView);
  stage.Wheel(8);
  stage.Frame();
  EXPECT_FLOAT_EQ(rig.fieldOfView, 40);
  stage.Wheel(-20);
  stage.Frame();
  EXPECT_FLOAT_EQ(rig.fieldOfView, 70);
}

// On the desktop the rig turns by its own axes at the set pace; on a phone those are muted, for the fingers
// turn it.
TEST(CameraLook, TheRigsOwnPaceIsTheDesktopsOnly) {
  {
    YardStage desktop;
    EXPECT_EQ(desktop.Rig().xAxis.maxSpeed, 200);
    EXPECT_EQ(desktop.Rig().yAxis.maxSpeed, 2);
  }
  YardStage phone{{.hands = Hands::kTouch}};
  EXPECT_EQ(phone.Rig().xAxis.maxSpeed, 0);
  EXPECT_EQ(phone.Rig().yAxis.maxSpeed, 0);
  const float yaw = phone.Rig().xAxis.value;
  phone.MoveMouse({300, 0});
  phone.Stick(Stick::kRight, {1, 0});
  phone.Wait(0.3);
  EXPECT_EQ(phone.Rig().xAxis.value, yaw);
}

// A drag of 100 pixels in a frame of 1/60 s at the first sensitivity turns the view by 20 degrees, and tilts
// it by a tenth of its range; a drag that starts on the joystick moves her instead.
TEST(CameraLook, ADragAcrossThePhoneTurnsTheView) {
  YardStage stage{{.hands = Hands::kTouch}};
  OrbitRig& rig = stage.Rig();
  constexpr int kFinger = 2;
  const auto drag = [&](Vec2 from, Vec2 by) {
    stage.Touch(kFinger, from, true);
    stage.Frame();
    stage.Touch(kFinger, from + by, true);
    stage.Frame();
    stage.Touch(kFinger, from + by, false);
    stage.Wait(0.1);
  };
  constexpr Vec2 kOpenScreen{640, 400};

  const float yaw = rig.xAxis.value;
  drag(kOpenScreen, {100, 0});
  EXPECT_NEAR(DeltaAngle(yaw, rig.xAxis.value), 20, 0.05f);

  const float height = rig.yAxis.value;
  drag(kOpenScreen, {0, 100});
  EXPECT_NEAR(rig.yAxis.value, height - 0.1f, 1e-3f);

  const float before = rig.xAxis.value;
  drag({166, 158}, {100, 0});
  EXPECT_EQ(rig.xAxis.value, before);
}

TEST(CameraLook, TheBrainLetsGoOfTheCameraWhileTheRigIsOff) {
  YardStage stage;
  auto& brain = stage.Eye().Require<CameraBrain>();
  Object& rigObject = stage.Rig().Owner();
  rigObject.SetActive(false);
  stage.Frame();
  EXPECT_FALSE(brain.IsEnabled());
  rigObject.SetActive(true);
  stage.Frame();
  EXPECT_TRUE(brain.IsEnabled());
  rigObject.Require<OrbitRig>().SetEnabled(false);
  stage.Frame();
  EXPECT_FALSE(brain.IsEnabled());
}

// The first start writes the default; one beyond the slider's reach is put back to it.
TEST(CameraLook, KeepsTheLookSensitivity) {
  YardStage stage;
  auto& saves = stage.Use<SavedValues>();
  EXPECT_FLOAT_EQ(saves.GetFloat("SensitivityMobile"), 0.06f);

  stage.The<CineTouch>().ChangeSens(0.15f);
  EXPECT_FLOAT_EQ(saves.GetFloat("SensitivityMobile"), 0.15f);
  stage.Reload();
  EXPECT_FLOAT_EQ(CineTouch::SensitivityMobileX, 0.15f);
  EXPECT_FLOAT_EQ(CineTouch::SensitivityMobileY, 0.15f);

  saves.SetFloat("SensitivityMobile", 0.5f);
  stage.Reload();
  EXPECT_FLOAT_EQ(CineTouch::SensitivityMobileX, 0.06f);
  EXPECT_FLOAT_EQ(saves.GetFloat("SensitivityMobile"), 0.06f);
}

// Through her phone the mouse turns her and tilts the aim, which stops at its limits; a selfie allows less.
class PhoneAim : public testing::Test {
 protected:
  PhoneAim() {
    Object& player = stage.Player();
    look._targetFirstPerson = player.AddChild("PhoneHeld", {0, 1.4f, 0.4f});
    look._selfieFirstPerson = player.AddChild("SelfieHeld", {0, 1.4f, 0.6f});
    look._fppCamTarget = player.AddChild("FarAhead", {0, 1.4f, 60});
    look._selfieCamTarget = player.AddChild("Face", {0, 1.4f, 0});
    stage.Rig().Owner().SetActive(false);
    ConfigGame::isCameraFPP = true;
    stage.Frame();
  }
  ~PhoneAim() override {
    ConfigGame::isCameraFPP = false;
    game::RovizCamera::isSelfie = false;
  }

  void Mouse(Vec2 perFrame, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      stage.MoveMouse(perFrame);
      stage.Frame();
    }
  }

  YardStage stage;
  CineTouch& look = stage.The<CineTouch>();
};

TEST_F(PhoneAim, TheMouseTurnsHerAndTiltsTheAimWithinItsLimits) {
  Object& eye = stage.Eye();
  EXPECT_LT(Distance(eye.Position(), look._targetFirstPerson->Position()), 1e-4f);
  const float yaw = stage.Player().Yaw();
  Mouse({20, 0}, 30);
  EXPECT_GT(DeltaAngle(yaw, stage.Player().Yaw()), 10);

  Mouse({0, 200}, 60);
  EXPECT_FLOAT_EQ(look.xRotation, -55);
  EXPECT_GT(eye.Forward().y, 0.5f);
  Mouse({0, -200}, 120);
  EXPECT_FLOAT_EQ(look.xRotation, 55);
  EXPECT_LT(eye.Forward().y, -0.5f);

  game::RovizCamera::isSelfie = true;
  Mouse({0, 200}, 60);
  EXPECT_FLOAT_EQ(look.xRotation, -20);
  EXPECT_LT(Distance(eye.Position(), look._selfieFirstPerson->Position()), 1e-4f);
}

}  // namespace
