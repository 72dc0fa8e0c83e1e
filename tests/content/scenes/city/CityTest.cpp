// The commute played through, by the player's own hands: the morning walk past the shop to the train, the
// evening walk from the train to her door, and what the shop's purchases leave behind after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "content/city/Spots.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Inspection.h"
#include "game/frame/CityStore.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GoToHome.h"
#include "game/player/Phone.h"
#include "game/player/PlayerLaugh.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

constexpr const char* kCity = "DEMO JAPAN";

// A control that is there to be seen, but that no hand can press.
void ExpectDisabled(Driver& driver, const std::string& name) {
  EXPECT_THAT([&] { driver.Click(name); },
              testing::ThrowsMessage<playtest::Error>(testing::HasSubstr("is disabled")));
}

// The city as the game opens it: in the morning from the uniform screen, in the evening from the school gate.
void OpenCity(Driver& driver, bool evening) {
  game::GoToHome::GoHome = evening;
  driver.GetEngine().Use<SceneLoader>().Load(kCity);
  driver.Frame();
  driver.Frame();
}

// Whether a control of that name is on the screen.
bool Shown(Driver& driver, const std::string& control) {
  const UiReport ui = InspectUi(driver.GetScene());
  return std::ranges::any_of(ui.controls, [&](const ControlReport& each) { return each.name == control; });
}

std::string HandsName(const testing::TestParamInfo<Hands>& info) {
  switch (info.param) {
    case Hands::kKeyboardAndMouse:
      return "KeyboardAndMouse";
    case Hands::kController:
      return "Controller";
    case Hands::kTouch:
      return "Touch";
  }
  return "Unknown";
}

class CommuteByHand : public testing::TestWithParam<Hands> {
 protected:
  Driver Start() { return Driver{{.dataDir = data.Path(), .scene = kCity, .hands = GetParam()}}; }

  // Holds "Interact" at the counter until the shop's panel is up.
  static void OpenShop(Driver& driver) {
    driver.GoTo("Shop");
    driver.Action("Interact", true);
    const bool open = driver.WaitForText("Umikaze Corner Shop", 2);
    driver.Action("Interact", false);
    driver.Frame();
    ASSERT_TRUE(open);
  }

  support::TempDir data;
};

TEST_P(CommuteByHand, InTheMorningSheBuysTheFlowersAndTakesTheTrainToSchool) {
  {
    Driver driver = Start();
    EXPECT_EQ(game::DayCycle::CurrentTime, "Before Class");
    EXPECT_TRUE(driver.Shows("Going to school"));
    EXPECT_TRUE(driver.Shows("300"));

    OpenShop(driver);
    driver.Click("Flowers");
    driver.Frame();
    const auto& saved = driver.GetEngine().Use<SavedValues>();
    EXPECT_EQ(saved.GetInt("Flowers"), 1);
    EXPECT_EQ(saved.GetInt("YenMoney"), 50);
    EXPECT_TRUE(driver.Shows("Purchased"));
    // Too dear for what is left, and already bought: neither press does anything.
    driver.Click("BuyLuckyCharm");
    ExpectDisabled(driver, "BuyFlowers");
    EXPECT_FALSE(saved.Has("LuckyCharm"));
    EXPECT_EQ(saved.GetInt("YenMoney"), 50);

    // Walking off closes the shop on her way to the station, and the train takes her on to school.
    driver.GoTo("Train");
    ASSERT_TRUE(driver.WaitForScene("LoadingScene", 2));
    ASSERT_TRUE(driver.WaitForScene("School", 20));
  }
  // After a restart the yen and the flowers are still hers, and the shop knows it.
  Driver driver = Start();
  const auto& saved = driver.GetEngine().Use<SavedValues>();
  EXPECT_EQ(saved.GetInt("YenMoney"), 50);
  EXPECT_EQ(saved.GetInt("Flowers"), 1);
  // Both balances now read 50 on the screen: the Emeralds as they were, and what is left of the yen.
  EXPECT_EQ(std::ranges::count(driver.Texts(), "50"), 2);
  OpenShop(driver);
  EXPECT_TRUE(driver.Shows("Purchased"));
  ExpectDisabled(driver, "BuyFlowers");
}

TEST_P(CommuteByHand, InTheEveningSheGetsOffTheTrainAndGoesHomeToTheMenu) {
  Driver driver = Start();
  OpenCity(driver, true);
  EXPECT_EQ(game::DayCycle::CurrentTime, "After School");
  EXPECT_TRUE(driver.Shows("Going home"));
  const Vec3 offTheTrain = content::city::spots::kOffTheTrain.position;
  EXPECT_LT(Distance(driver.Player().Position(), offTheTrain), 0.05f);

  // The train she came on takes her nowhere now.
  driver.GoTo("Train");
  driver.Wait(0.5);
  EXPECT_EQ(driver.SceneName(), kCity);

  driver.GoTo("Home");
  ASSERT_TRUE(driver.WaitForScene("MainMenu", 2));
  EXPECT_FALSE(game::GoToHome::GoHome);
}

INSTANTIATE_TEST_SUITE_P(ByEveryHand, CommuteByHand,
                         testing::Values(Hands::kKeyboardAndMouse, Hands::kController, Hands::kTouch),
                         HandsName);

// With the panel open, the counter's own prompt gives way to it, and the mouse that reaches for a product
// leaves the view where it was; closing the panel with her still at the counter brings the prompt back.
TEST(CityShop, TheOpenPanelHidesTheCountersPromptAndHoldsTheView) {
  support::TempDir data;
  Driver driver{{.dataDir = data.Path(), .scene = kCity}};
  const auto prompted = [&] { return std::ranges::count(driver.Texts(), "Shop") > 0; };
  driver.GoTo("Shop");
  driver.Frame();
  ASSERT_TRUE(prompted());

  driver.Action("Interact", true);
  ASSERT_TRUE(driver.WaitForText("Umikaze Corner Shop", 2));
  driver.Action("Interact", false);
  driver.Frame();
  EXPECT_FALSE(prompted());

  const Object& view = Camera::Main(driver.GetScene())->Owner();
  const Quat before = view.Rotation();
  driver.MoveMouse({300, 200});
  driver.Frame();
  driver.MoveMouse({-150, -250});
  driver.Wait(0.3);
  EXPECT_LT(AngleBetween(view.Rotation() * kForward, before * kForward), 0.5f);
  EXPECT_FALSE(prompted());

  driver.Click("Close");
  driver.Wait(0.1);
  EXPECT_FALSE(driver.Shows("Umikaze Corner Shop"));
  EXPECT_TRUE(prompted());
  // Back in play, the mouse turns the view again.
  driver.MoveMouse({300, 0});
  driver.Wait(0.3);
  EXPECT_GT(AngleBetween(view.Rotation() * kForward, before * kForward), 5.0f);
}

TEST(CityStreet, EveryPlaceOfTheCommuteCanBeWalkedToFromEitherEnd) {
  Driver driver{{.scene = kCity}};
  auto& navigation = driver.Use<NavMesh>();
  const std::vector<std::string> places = {"Home", "HomeStand", "Shop", "Train", "TrainStand"};
  for (const std::string& from : {std::string{"HomeStand"}, std::string{"TrainStand"}}) {
    for (const std::string& to : places) {
      const NavPath path = navigation.FindPath(driver.Find(from).Position(), driver.Find(to).Position());
      EXPECT_TRUE(path.complete) << from << " to " << to;
      ASSERT_FALSE(path.corners.empty()) << from << " to " << to;
      EXPECT_LT(Distance(path.corners.back(), driver.Find(to).Position()), 0.4f) << from << " to " << to;
    }
  }
}

// On a phone, the buttons round the screen's edge, which the panel would lie over, make way for it while it
// is open and come back when it is closed; the joystick stays, and the panel does not open again by itself.
TEST(CityShop, OnAPhoneTheOpenPanelClearsTheButtonsAtTheScreensEdge) {
  Driver driver{{.scene = kCity, .hands = Hands::kTouch}};
  const auto shown = [&](const std::string& control) { return Shown(driver, control); };
  const std::vector<std::string> edgeButtons = {"Interact", "Run", "Crouch", "RB", "Tab", "Escape"};
  driver.GoTo("Shop");
  driver.Action("Interact", true);
  ASSERT_TRUE(driver.WaitForText("Umikaze Corner Shop", 2));
  driver.Action("Interact", false);
  driver.Frame();
  for (const std::string& button : edgeButtons) EXPECT_FALSE(shown(button)) << button << " under the panel";
  EXPECT_TRUE(shown("Joystick"));

  driver.Click("Close");
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Shows("Umikaze Corner Shop"));
  for (const std::string& button : edgeButtons) EXPECT_TRUE(shown(button)) << button << " after closing";
}

TEST(CityShop, ItsPanelFitsEveryLanguageOnTheSmallestAndTheWidestScreens) {
  struct Screen {
    int width, height;
  };
  for (const char* locale : {"en", "pt-BR", "es", "fr", "de", "it"}) {
    for (const Screen screen : {Screen{960, 540}, Screen{2400, 1080}}) {
      Driver driver{{.scene = kCity, .locale = locale, .width = screen.width, .height = screen.height}};
      driver.GoTo("Shop");
      driver.Hold("Interact", 0.2);
      EXPECT_EQ(driver.The<game::CityStore>()._cityStoreUI->IsActive(), true) << locale;
      EXPECT_EQ(driver.Overflow(), std::vector<std::string>{}) << locale << " at " << screen.width;
    }
  }
}

TEST(Apartment, HerFrontDoorLeadsOutToTheStreetInTheMorning) {
  for (const Hands hands : {Hands::kKeyboardAndMouse, Hands::kController, Hands::kTouch}) {
    Driver driver{{.scene = "Apartment", .hands = hands}};
    EXPECT_TRUE(driver.Shows("The front door leads out to the street"));
    driver.GoTo("Exit");
    ASSERT_TRUE(driver.WaitForScene(kCity, 2));
    driver.Frame();
    EXPECT_EQ(game::DayCycle::CurrentTime, "Before Class");
    EXPECT_TRUE(driver.Shows("Going to school"));
  }
}

// The reminder of the controls lists only those that do something where she is: the town's shops are used
// by hand, nothing in her flat is, and neither has weapons.
TEST(ControlsHint, ListsOnlyTheControlsThatDoSomethingThere) {
  struct Place {
    std::string scene;
    bool uses;
  };
  for (const Place& place : {Place{"Apartment", false}, Place{kCity, true}}) {
    SCOPED_TRACE(place.scene);
    Driver driver{{.scene = place.scene}};
    EXPECT_TRUE(driver.Shows("Move"));
    EXPECT_TRUE(driver.Shows("Pause"));
    EXPECT_EQ(driver.Shows("Interact (hold)"), place.uses);
    EXPECT_FALSE(driver.Shows("Weapons"));
  }
}

TEST(CityStreet, InSakurasChapterTheCityRemindsHerOfTheFlowersUntilSheHasThem) {
  const support::TempDir data;
  {
    Driver driver{{.dataDir = data.Path(), .scene = kCity, .chapter = 1}};
    EXPECT_TRUE(driver.Shows("Sakura's True Ending: Buy flowers from the shop."));
    driver.GetEngine().Use<SavedValues>().SetInt("Flowers", 1);
  }
  Driver driver{{.dataDir = data.Path(), .scene = kCity, .chapter = 1}};
  EXPECT_FALSE(driver.Shows("Sakura's True Ending"));
}

// On a phone, the city and her flat have the buttons for what her hands can do there: she takes her phone
// out and puts it away, and she laughs. Her flat, where nothing is used by hand, has no button to use things.
TEST(StreetTouch, ThePhoneAndTheLaughHaveTheirButtons) {
  for (const char* scene : {kCity, "Apartment"}) {
    SCOPED_TRACE(scene);
    Driver driver{{.scene = scene, .hands = Hands::kTouch}};
    driver.Wait(0.5);
    EXPECT_EQ(Shown(driver, "Interact"), scene == std::string{kCity});
    auto& phone = driver.Player().Require<game::Phone>();
    driver.Tap("Tab");
    EXPECT_TRUE(phone.onPhone);
    driver.Wait(1.1);
    driver.Tap("Tab");
    EXPECT_FALSE(phone.onPhone);
    driver.Tap("RB");
    EXPECT_TRUE(driver.Player().Require<game::PlayerLaugh>().isLaugh);
  }
}

}  // namespace
