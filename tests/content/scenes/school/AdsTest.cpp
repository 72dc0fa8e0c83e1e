// The game's own ads, played through the real scenes: the interstitial as she stands from a class, and the
// banner on the main menu's front page.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Inspection.h"
#include "game/frame/DayCycle.h"
#include "game/player/Phone.h"
#include "game/player/PkyController.h"
#include "playtest/Driver.h"
#include "support/Hands.h"

namespace {

using namespace engine;
using game::DayCycle;

constexpr const char* kInterstitial = "Interstitial_Android";
// A class and the walk back to her feet, with room to spare.
constexpr double kClassSeconds = 6;
// Pixels from the screen's top left.
constexpr float kCorner = 12;

bool Seated(playtest::Driver& driver) { return !driver.Player().Require<game::PkyController>().IsEnabled(); }

// A click in the screen's corner, far from any control: whether the game behind saw the button held.
bool ClickAside(playtest::Driver& driver) {
  auto& input = driver.Use<Input>();
  driver.MoveMouse(Vec2{kCorner} - input.MousePosition());
  input.OnMouseButton(MouseButton::kLeft, true);
  driver.Frame();
  const bool heard = input.Direct(MouseButton::kLeft).held;
  driver.Wait(0.1);
  input.OnMouseButton(MouseButton::kLeft, false);
  driver.Wait(0.1);
  return heard;
}

void SitThroughClass(playtest::Driver& driver) {
  driver.Place("Player", content::spots::kPlayerDeskStand);
  driver.Hold("Interact", 0.2);
  ASSERT_TRUE(Seated(driver));
  ASSERT_TRUE(driver.WaitUntil([&] { return !Seated(driver); }, kClassSeconds));
}

// She stands, the card comes up and holds the school still with the mouse let go, and each hand closes it.
TEST(SchoolAds, AnAdFollowsEachClassAndHoldsTheGameUntilItIsClosed) {
  for (const playtest::Hands hands : support::kAllHands) {
    SCOPED_TRACE(support::NameOf(hands));
    playtest::Driver driver{{.scene = "School", .hands = hands}};
    EXPECT_EQ(driver.Ad(), "");
    const auto& application = driver.GetEngine().Use<Application>();
    const bool lockedInPlay = application.IsCursorLocked();
    SitThroughClass(driver);
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == kInterstitial; }, 1));
    EXPECT_FALSE(application.IsCursorLocked());

    const auto& time = driver.GetEngine().Use<Time>();
    const double before = time.Now();
    const std::string clock = DayCycle::CurrentTime;
    driver.Wait(2);
    EXPECT_NEAR(time.Now(), before, 0.05) << "the school stands still behind the card";
    EXPECT_EQ(DayCycle::CurrentTime, clock);

    driver.CloseAd();
    driver.Wait(0.2);
    EXPECT_EQ(driver.Ad(), "");
    EXPECT_GT(time.Now(), before + 0.1) << "the school moves on once it is closed";
    EXPECT_EQ(application.IsCursorLocked(), lockedInPlay);
  }
}

// Behind the card the school hears nothing: not the desk that she stands at, her crouch, her phone, or the
// camera. Only the card's own controls answer, and once it is closed the same presses work again.
TEST(SchoolAds, WhileTheCardIsUpOnlyItsControlsAnswer) {
  for (const playtest::Hands hands : support::kAllHands) {
    SCOPED_TRACE(support::NameOf(hands));
    playtest::Driver driver{{.scene = "School", .hands = hands}};
    SitThroughClass(driver);
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == kInterstitial; }, 1));
    const auto& player = driver.Player().Require<game::PkyController>();
    const auto& phone = driver.Player().Require<game::Phone>();
    const auto& rig = driver.The<OrbitRig>();
    const float look = rig.xAxis.value;

    // A finger goes where the on-screen control is, under the card, as the player's thumb would.
    const auto press = [&](const std::string& action) {
      if (hands != playtest::Hands::kTouch) return driver.Hold(action, 0.2);
      for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
        if (control.name != action) continue;
        driver.Touch(1, control.point, true);
        driver.Wait(0.2);
        driver.Touch(1, control.point, false);
        return driver.Wait(0.1);
      }
      ADD_FAILURE() << "no on-screen control for " << action;
    };
    const auto pressEverything = [&] {
      press("Interact");
      press("Crouch");
      // On a controller B is the card's own way back.
      if (hands != playtest::Hands::kController) press("Kill");
      if (hands != playtest::Hands::kTouch) press("Tab");
      if (hands == playtest::Hands::kKeyboardAndMouse) driver.MoveMouse({240, 0});
      if (hands == playtest::Hands::kController) driver.Stick(Stick::kRight, {1, 0});
      driver.Wait(0.3);
      driver.Stick(Stick::kRight, {0, 0});
      driver.Wait(0.2);
    };
    pressEverything();
    EXPECT_EQ(driver.Ad(), kInterstitial) << "a press behind the card closed it";
    if (hands == playtest::Hands::kKeyboardAndMouse) {
      EXPECT_FALSE(ClickAside(driver)) << "the game heard a click made off the card's controls";
      const float zoom = rig.fieldOfView;
      driver.Wheel(-3);
      driver.Wait(0.2);
      EXPECT_EQ(rig.fieldOfView, zoom) << "the wheel zoomed the camera behind the card";
    }
    driver.CloseAd();
    driver.Wait(0.3);
    EXPECT_FALSE(Seated(driver)) << "the desk took a press made on the card";
    EXPECT_FALSE(player.isCrouch);
    EXPECT_FALSE(phone.onPhone);
    EXPECT_FALSE(driver.Shows("Resume"));
    EXPECT_NEAR(rig.xAxis.value, look, 0.01f) << "the camera turned behind the card";
    press("Crouch");
    EXPECT_TRUE(player.isCrouch) << "the game stays deaf once the card has gone";
    if (hands == playtest::Hands::kKeyboardAndMouse) {
      EXPECT_TRUE(ClickAside(driver)) << "the game stays deaf to the mouse once the card has gone";
    }
  }
}

// Escape or the pad's B close it as well as its button; the second class brings a second card.
TEST(SchoolAds, TheBackKeyClosesTheCardAndEveryClassBringsOne) {
  playtest::Driver driver{{.scene = "School"}};
  SitThroughClass(driver);
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == kInterstitial; }, 1));
  driver.TapKey("Escape");
  driver.Wait(0.2);
  EXPECT_EQ(driver.Ad(), "");
  EXPECT_FALSE(driver.Shows("Resume")) << "the key that closed the card does not pause the game as well";
  EXPECT_EQ(DayCycle::CurrentTime, "Lunch Time");

  driver.Wait(3.5);
  SitThroughClass(driver);
  EXPECT_EQ(DayCycle::CurrentTime, "After School");
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == kInterstitial; }, 1));
  driver.CloseAd();
}

}  // namespace

namespace {

// The menu's front page carries the banner; a button sends it away for the rest of the run.
TEST(MenuBanner, ShowsOnTheFrontPageOnceInARun) {
  playtest::Driver driver{{.scene = "MainMenu"}};
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.Ad() == "Banner_Android"; }, 1));
  EXPECT_TRUE(driver.Shows("Vantrel"));
  driver.Click("Play");
  EXPECT_EQ(driver.Ad(), "");

  driver.LoadCustom([](Scene&) -> SceneBuild { co_return; });
  driver.Frame();
  driver.GetEngine().Use<SceneLoader>().Load("MainMenu");
  ASSERT_TRUE(driver.WaitForScene("MainMenu"));
  driver.Wait(1);
  EXPECT_EQ(driver.Ad(), "") << "the ads start once in a run of the app";
}

}  // namespace
