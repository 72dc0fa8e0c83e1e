// The pause takes out her phone and freezes her, but never the world; every way out of it, and out of the
// settings, gives her back to the player.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Inspection.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/PauseMenu.h"
#include "support/Hands.h"
#include "support/Phone.h"

namespace {

using namespace engine;
using game::ConfigGame;
using playtest::Driver;
using playtest::Hands;
using support::Frozen;
using support::Paused;
using support::YardStage;
namespace yard = support::yard;

// Metres from the pause viewpoint within which the camera counts as there.
constexpr float kArrived = 0.05f;

bool Shows(Driver& driver, const std::string& name) { return driver.Find(name).IsActive(); }

bool Focused(Driver& driver, const std::string& name) {
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
    if (control.name == name) return control.focused;
  }
  return false;
}

float CameraDistanceToPauseView(Driver& driver) {
  return Distance(Camera::Main(driver.GetScene())->Owner().Position(), driver.Find("PauseView").Position());
}

class PauseByHand : public testing::TestWithParam<Hands> {
 protected:
  Driver driver{{.scene = "School", .hands = GetParam()}};
};

TEST_P(PauseByHand, TakesOutHerPhoneWhileTheWorldGoesOnAndGivesHerBack) {
  const bool phone = GetParam() == Hands::kTouch;
  auto& application = driver.Use<Application>();
  // A phone has no cursor to free.
  const bool lockedOnAPhone = application.cursorLocked;
  EXPECT_FALSE(Shows(driver, "Smartphone"));

  support::Pause(driver);
  ASSERT_TRUE(Paused(driver));
  EXPECT_TRUE(Frozen(driver));
  EXPECT_TRUE(Shows(driver, "Smartphone"));
  EXPECT_FALSE(Shows(driver, "FreeLook"));
  EXPECT_LT(CameraDistanceToPauseView(driver), kArrived);
  EXPECT_TRUE(driver.Shows("Time keeps running!"));
  // The touch controls make way for the phone, which the mouse can reach.
  EXPECT_EQ(Shows(driver, "TouchControls"), false);
  EXPECT_EQ(application.cursorLocked, phone && lockedOnAPhone);
  if (GetParam() == Hands::kController) {
    EXPECT_TRUE(Focused(driver, "Resume"));
  }

  const double before = driver.GetEngine().Use<Time>().Now();
  driver.Wait(1);
  EXPECT_NEAR(driver.GetEngine().Use<Time>().Now() - before, 1, 0.05);
  EXPECT_EQ(ConfigGame::GlobalTimeScale, 1);

  driver.Click("Resume");
  driver.Frame();
  EXPECT_FALSE(Paused(driver));
  EXPECT_FALSE(Frozen(driver));
  EXPECT_FALSE(Shows(driver, "Smartphone"));
  EXPECT_TRUE(Shows(driver, "FreeLook"));
  EXPECT_EQ(Shows(driver, "TouchControls"), phone);
  EXPECT_EQ(application.cursorLocked, phone ? lockedOnAPhone : true);
}

// The day starts again from the pause, with her free and the world at its pace.
TEST_P(PauseByHand, ReplaysTheDay) {
  const int loads = driver.GetEngine().Use<SceneLoader>().LoadCount();
  support::Pause(driver);
  driver.Click("Replay the day");
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.GetEngine().Use<SceneLoader>().LoadCount() > loads; }, 2));
  driver.Frame();
  EXPECT_EQ(driver.SceneName(), "School");
  EXPECT_FALSE(Paused(driver));
  EXPECT_FALSE(Frozen(driver));
  EXPECT_EQ(ConfigGame::GlobalTimeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryHand, PauseByHand, testing::ValuesIn(support::kAllHands), support::TestNameOf);

struct WayBack {
  const char* how;
  Hands hands;
  void (*press)(Driver& driver);
};

void PrintTo(const WayBack& way, std::ostream* out) { *out << way.how; }

constexpr WayBack kWaysBack[] = {
    {"Escape", Hands::kKeyboardAndMouse, [](Driver& driver) { driver.TapKey("Escape"); }},
    {"the Back button", Hands::kKeyboardAndMouse, [](Driver& driver) { driver.Click("Back"); }},
    {"Start", Hands::kController, [](Driver& driver) { driver.TapPad("start"); }},
    {"B", Hands::kController, [](Driver& driver) { driver.TapPad("b"); }},
    {"a tap on Back", Hands::kTouch, [](Driver& driver) { driver.Click("Back"); }},
};

class LeavingTheSettings : public testing::TestWithParam<WayBack> {};

// However she leaves the settings she lands on the pause panel, still in her pose, and resuming from there
// frees her.
TEST_P(LeavingTheSettings, ReturnsToThePausePanelAndNeverToAFrozenPlayer) {
  YardStage stage{{.hands = GetParam().hands}, yard::kStart, support::PhoneInTheYard()};
  support::Pause(stage);
  stage.Click("Settings");
  ASSERT_TRUE(Shows(stage, "SettingsMenu"));
  ASSERT_FALSE(Paused(stage));

  GetParam().press(stage);
  stage.Frame();
  EXPECT_FALSE(Shows(stage, "SettingsMenu"));
  EXPECT_TRUE(Paused(stage));
  EXPECT_TRUE(Frozen(stage));
  if (GetParam().hands != Hands::kTouch) {
    EXPECT_FALSE(stage.Use<Application>().cursorLocked);
  }

  stage.Click("Resume");
  stage.Frame();
  EXPECT_FALSE(Paused(stage));
  EXPECT_FALSE(Frozen(stage));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LeavingTheSettings, testing::ValuesIn(kWaysBack));

struct Burden {
  const char* what;
  bool* flag;
};

void PrintTo(const Burden& burden, std::ostream* out) { *out << burden.what; }

class PauseWhileBusy : public testing::TestWithParam<Burden> {};

// A kill, a drag or a conversation has to end before the pause will open.
TEST_P(PauseWhileBusy, WaitsUntilSheIsFree) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard()};
  *GetParam().flag = true;
  stage.TapKey("Escape");
  EXPECT_FALSE(Paused(stage));
  *GetParam().flag = false;
  stage.TapKey("Escape");
  EXPECT_TRUE(Paused(stage));
}

INSTANTIATE_TEST_SUITE_P(Burdens, PauseWhileBusy,
                         testing::Values(Burden{"a kill", &ConfigGame::isKilling},
                                         Burden{"a drag", &ConfigGame::isPushing},
                                         Burden{"a conversation", &ConfigGame::isInteracting}));

// With the phone in her hand she is busy too, until she puts it away.
TEST(Pause, WaitsForHerToPutHerPhoneAway) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard()};
  stage.TapKey("Tab");
  stage.TapKey("Escape");
  EXPECT_FALSE(Paused(stage));
  stage.Wait(1.1);
  stage.TapKey("Tab");
  stage.TapKey("Escape");
  EXPECT_TRUE(Paused(stage));
}

// Paused with a wall right before her, she turns from it a degree more each frame until it is no longer in
// her way, and then stays as she is; in the open she keeps her facing.
TEST(Pause, TurnsHerFromAWallAndOnlyFromAWall) {
  YardStage stage{{}, {{yard::kWallFace - 0.3f, 0, 4}, 90}, support::PhoneInTheYard()};
  const float facing = stage.Player().Yaw();
  support::Pause(stage);
  ASSERT_TRUE(stage.WaitUntil([&] { return !stage.The<game::PauseMenu>().raycastTrigger; }, 3));
  // The probe, 0.7 m long from 0.3 m off the wall, clears it once she has turned by 65 degrees.
  const float turned = DeltaAngle(facing, stage.Player().Yaw());
  EXPECT_GE(std::abs(turned), 64);
  stage.Wait(0.5);
  EXPECT_NEAR(DeltaAngle(facing, stage.Player().Yaw()), turned, 3);

  YardStage open{{}, yard::kStart, support::PhoneInTheYard()};
  const float ahead = open.Player().Yaw();
  support::Pause(open);
  open.Wait(1);
  EXPECT_NEAR(DeltaAngle(ahead, open.Player().Yaw()), 0, 0.5f);
}

// Facing a wall a little way off, the camera comes round only as far as her side of it.
TEST(Pause, KeepsTheCameraOnHerSideOfAWall) {
  YardStage stage{{}, {{yard::kWallFace - 1.2f, 0, 4}, 90}, support::PhoneInTheYard()};
  support::Pause(stage);
  ASSERT_FALSE(stage.The<game::PauseMenu>().raycastTrigger);
  const Vec3 eye = Camera::Main(stage.GetScene())->Owner().Position();
  EXPECT_LT(eye.x, yard::kWallFace - 0.1f);
  EXPECT_GT(eye.x, stage.Player().Position().x + 0.5f);
}

// Away from school the panel opens and closes, but she stays free and the camera stays behind her.
TEST(Pause, AwayFromSchoolNeitherFreezesHerNorMovesTheCamera) {
  YardStage stage{{}, yard::kStart, support::PhoneInTheYard(false)};
  support::Pause(stage);
  ASSERT_TRUE(Paused(stage));
  EXPECT_FALSE(Frozen(stage));
  EXPECT_TRUE(Shows(stage, "FreeLook"));
  EXPECT_FALSE(Shows(stage, "Smartphone"));
  EXPECT_GT(CameraDistanceToPauseView(stage), 1);
  stage.TapKey("Escape");
  EXPECT_FALSE(Paused(stage));
}

}  // namespace
