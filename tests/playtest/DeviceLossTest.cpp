// The window losing the focus, the controller pulled out and the window taking a new size, in the real
// school and menu: none of them leaves a key held, a stick pushed, or a control off the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/Inspection.h"
#include "playtest/Driver.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace playtest {
namespace {

using namespace engine;
using testing::IsEmpty;

// Long enough to cover a good stretch even at a walk, and for her to come to rest.
constexpr double kWalkSeconds = 1.2;
constexpr double kSettleSeconds = 0.4;
constexpr float kSomeWay = 0.8f;
constexpr float kStill = 0.05f;
// How far up the on-screen joystick a finger pushes, in pixels.
constexpr float kPush = 60;
constexpr int kJoystickFinger = 5;

class Hold {
 public:
  explicit Hold(Driver& driver) : _driver(driver) {}

  // Forward at a run, with the hands that she holds.
  void Forward(bool held) {
    switch (_driver.GetHands()) {
      case Hands::kKeyboardAndMouse:
        _driver.Key("W", held);
        _driver.Key("Left Shift", held);
        return;
      case Hands::kController:
        _driver.Stick(Stick::kLeft, held ? Vec2{0, 1} : Vec2{0});
        _driver.Pad("righttrigger", held);
        return;
      case Hands::kTouch:
        _driver.Touch(kJoystickFinger, Joystick() + Vec2{0, kPush}, held);
        return;
    }
  }

  float Walked(double seconds) {
    const Vec3 from = _driver.Player().Position();
    _driver.Wait(seconds);
    return Distance(Flat(_driver.Player().Position()), Flat(from));
  }

 private:
  Vec2 Joystick() {
    for (const ControlReport& control : InspectUi(_driver.GetScene()).controls) {
      if (control.name == "Joystick") return control.point;
    }
    throw Error("the school shows no joystick");
  }

  Driver& _driver;
};

class DeviceLoss : public testing::TestWithParam<Hands> {
 protected:
  support::TempDir saves;
  Driver driver{{.dataDir = saves.Path(), .scene = "School", .hands = GetParam()}};
  Hold hold{driver};
};

TEST_P(DeviceLoss, LosingTheFocusWithForwardHeldStopsHerAndShePlaysOnAfterwards) {
  hold.Forward(true);
  ASSERT_GT(hold.Walked(kWalkSeconds), kSomeWay);
  driver.LoseFocus();
  driver.Wait(kSettleSeconds);
  EXPECT_LT(hold.Walked(kWalkSeconds), kStill) << "she walks on with nothing held";

  // Coming back, the player presses again, and a release that never came does not stand in the way.
  hold.Forward(false);
  hold.Forward(true);
  EXPECT_GT(hold.Walked(kWalkSeconds), kSomeWay);
  hold.Forward(false);
}

INSTANTIATE_TEST_SUITE_P(EveryHand, DeviceLoss, testing::ValuesIn(support::kAllHands), support::TestNameOf);

TEST(ControllerUnplugged, LetsGoOfItsStickAndTriggerAndTheKeyboardPlaysOn) {
  support::TempDir saves;
  Driver driver{{.dataDir = saves.Path(), .scene = "School", .hands = Hands::kController}};
  Hold hold{driver};
  hold.Forward(true);
  ASSERT_GT(hold.Walked(kWalkSeconds), kSomeWay);
  driver.UnplugController();
  driver.Wait(kSettleSeconds);
  EXPECT_LT(hold.Walked(kWalkSeconds), kStill) << "the stick of a controller that is gone still pushes her";

  driver.Key("W", true);
  EXPECT_GT(hold.Walked(kWalkSeconds), kSomeWay / 2);
  driver.Key("W", false);
}

struct Size {
  int width;
  int height;
};

class Resized : public testing::TestWithParam<Size> {};

// Every text fits, and every control can be reached.
void ExpectFits(Driver& driver, const Size& size) {
  EXPECT_THAT(driver.Overflow(), IsEmpty());
  const UiReport ui = InspectUi(driver.GetScene());
  ASSERT_FALSE(ui.controls.empty());
  for (const ControlReport& control : ui.controls) {
    EXPECT_TRUE(control.point.x >= 0 && control.point.x <= size.width && control.point.y >= 0 &&
                control.point.y <= size.height)
        << control.name << " is off the screen";
  }
}

// From the smallest window the game allows to a tall phone held upright: the menu, then its choice of mode,
// and on into the school.
TEST_P(Resized, TheMenuFitsTheWindowAndItsButtonsStillWork) {
  support::TempDir saves;
  Driver driver{{.dataDir = saves.Path(), .scene = "MainMenu"}};
  driver.Resize(GetParam().width, GetParam().height);
  driver.Wait(0.5);
  ExpectFits(driver, GetParam());
  driver.Click("Play");
  ASSERT_TRUE(driver.WaitForText("Choose a mode", 2));
  ExpectFits(driver, GetParam());
  driver.Click("Free Roam");
  EXPECT_TRUE(driver.WaitUntil([&] { return driver.SceneName() != "MainMenu"; }, 3));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resized, testing::Values(Size{640, 360}, Size{1920, 1080}, Size{720, 1280}),
                         [](const testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace playtest
