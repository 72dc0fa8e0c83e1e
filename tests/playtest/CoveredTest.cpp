// Nothing on the screen hides a text: every scene of the game, the school's pause and its phone's apps, the
// gallery and the lockers, on the smallest desktop window, a large one, and a wide phone with its thumb
// controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneLoader.h"
#include "game/customisation/PlayerLocker.h"
#include "playtest/Driver.h"
#include "playtest/State.h"

namespace {

using playtest::Driver;
using playtest::Hands;

struct Screen {
  const char* name;
  int width;
  int height;
  Hands hands;
};

constexpr Screen kScreens[] = {{"Small", 960, 540, Hands::kKeyboardAndMouse},
                               {"Large", 1920, 1080, Hands::kKeyboardAndMouse},
                               {"WidePhone", 2340, 1080, Hands::kTouch}};

// Every scene that a player can reach, each looked at once it has settled. The menu comes last, as its
// banner goes away only when the player leaves it by a button.
constexpr const char* kScenes[] = {"StartScreen",       "LanguageScreen",  "SupportScreen",
                                   "ChooseSchoolwears", "CharacterCustom", "CREATE YOUR RIVAL",
                                   "DEMO JAPAN",        "Apartment",       "School",
                                   "PoliceScene",       "SakuraEnding",    "SakuraAlternativeEnding",
                                   "DavEnding",         "ArisuEnding",     "KillThemAllFinal",
                                   "KillerRush",        "MainMenu"};

// Seconds: a scene's first fade and its pop-ins are over by then; the pause camera has glided round.
constexpr double kSettle = 1.5;
constexpr double kGlide = 0.8;
// Longer than the second in which a press on the locker is not taken again.
constexpr double kPastLockOut = 1.1;

class NothingCoversAText : public testing::TestWithParam<Screen> {
 protected:
  NothingCoversAText()
      : driver({.scene = "StartScreen",
                .chapter = 1,
                .width = GetParam().width,
                .height = GetParam().height,
                .hands = GetParam().hands}) {}

  void Load(const std::string& scene) {
    driver.GetEngine().Use<engine::SceneLoader>().Load(scene);
    ASSERT_TRUE(driver.WaitForScene(scene, 20)) << scene;
    driver.Wait(kSettle);
  }

  // Each hidden text, with what lies over it.
  void ExpectNothingCovered(const std::string& where) {
    const playtest::Json state = playtest::StateOf(driver);
    for (const playtest::Json& text : state["covered"]) {
      ADD_FAILURE() << where << ": \"" << text["text"].get<std::string>() << "\" lies under "
                    << text["by"].get<std::string>();
    }
  }

  Driver driver;
};

TEST_P(NothingCoversAText, InAnyScene) {
  for (const char* scene : kScenes) {
    Load(scene);
    ExpectNothingCovered(scene);
  }
}

TEST_P(NothingCoversAText, InThePauseAndOnThePhone) {
  Load("School");
  driver.Tap("Escape");
  driver.Wait(kGlide);
  ExpectNothingCovered("the pause");
  driver.Click("Gallery");
  driver.Wait(kGlide);
  ExpectNothingCovered("the gallery");
  driver.Click("Back");
  driver.Wait(kGlide);
  driver.Click("Settings");
  driver.Wait(kGlide);
  ExpectNothingCovered("the settings");
  driver.Click("Back");
  driver.Wait(kGlide);
  driver.Click("Camera");
  driver.Wait(kGlide);
  ExpectNothingCovered("the camera");
}

TEST_P(NothingCoversAText, AtTheLockers) {
  Load("School");
  driver.GoTo("Locker");
  ExpectNothingCovered("before the locker");
  driver.Tap("Interact");
  driver.Wait(kPastLockOut);
  ASSERT_TRUE(driver.Find("OutfitLocker").Require<game::PlayerLocker>().isCustom);
  ExpectNothingCovered("the open locker");
}

INSTANTIATE_TEST_SUITE_P(EachScreen, NothingCoversAText, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
