// Nothing on the screen hides a text: every scene of the game, the school's pause and its phone's apps, the
// gallery and the lockers, on the smallest desktop window, a large one, and a wide phone with its thumb
// controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneLoader.h"
#include "engine/services/Ads.h"
#include "engine/ui/Inspection.h"
#include "game/KillerRush/Timer.h"
#include "game/customisation/PlayerLocker.h"
#include "game/frame/MessageManager.h"
#include "game/murder/PoliceSchool.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "playtest/State.h"
#include "support/Lure.h"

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
                               {"WidePhone", 2340, 1080, Hands::kTouch},
                               {"SmallPhone", 960, 540, Hands::kTouch}};

// Every scene that a player can reach, each looked at once it has settled.
constexpr const char* kScenes[] = {"StartScreen",       "LanguageScreen",  "SupportScreen",
                                   "ChooseSchoolwears", "CharacterCustom", "CREATE YOUR RIVAL",
                                   "DEMO JAPAN",        "Apartment",       "School",
                                   "PoliceScene",       "SakuraEnding",    "SakuraAlternativeEnding",
                                   "DavEnding",         "ArisuEnding",     "KillThemAllFinal",
                                   "KillerRush",        "MainMenu"};

// Seconds: a scene's first fade and its pop-ins are over by then; the pause camera has glided round.
constexpr double kSettle = 1.5;
constexpr double kGlide = 0.8;
constexpr double kLater = 5;
// A match's last seconds, and the dark that follows them.
constexpr float kLastSeconds = 1;
constexpr double kToTheCount = 5;
// Longer than the second in which a press on the locker is not taken again.
constexpr double kPastLockOut = 1.1;
// A friend on his way in before class, and how near she keeps to him, in metres; the knife's key.
constexpr const char* kAmongFriends = "Kenta";
constexpr float kReach = 1.2f;
constexpr const char* kKnifeSlot = "2";
// Where the friends stand in a ring; metres from one to talk, and seconds for the talk to open and its
// choices to show.
constexpr engine::Vec3 kSeaGarden{25, 0, 7};
constexpr float kTalkingDistance = 0.9f;
constexpr double kToTheTalk = 2;
constexpr double kToTheChoices = 6;
// The camera comes round her in this many steps, each looked at for a moment.
constexpr int kTurns = 12;
constexpr double kLook = 0.25;
// The touch area for looking round, which lies under every other control.
constexpr std::string_view kLookArea = "LookArea";
constexpr const char* kNews[] = {"Someone saw blood in the corridor", "A student has gone missing",
                                 "Senpai is in the library"};

class NothingCoversAText : public testing::TestWithParam<Screen> {
 protected:
  NothingCoversAText()
      : driver({.scene = "StartScreen",
                .chapter = 1,
                .width = GetParam().width,
                .height = GetParam().height,
                .hands = GetParam().hands}) {}

  // The menu's buttons send its banner away as they leave it; going straight to a scene, the case does.
  void Load(const std::string& scene) {
    if (auto& ads = driver.GetEngine().Use<engine::Ads>(); ads.HasProvider()) ads.Provider().HideBanner();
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

  // Each control that a press on its middle would miss, for something drawn over it. The look area that
  // fills the screen behind them all is under everything by design.
  void ExpectEveryControlInReach(const std::string& where) {
    const engine::UiReport report = engine::InspectUi(driver.GetScene());
    for (const engine::ControlReport& control : report.controls) {
      if (control.covered && control.name != kLookArea)
        ADD_FAILURE() << where << ": " << control.name << " is covered";
    }
  }

  Driver driver;
};

// Each as it opens, and again once its story has moved on: the police have come to a verdict, an ending
// is well into its lines.
TEST_P(NothingCoversAText, InAnyScene) {
  for (const char* scene : kScenes) {
    Load(scene);
    ExpectNothingCovered(scene);
    driver.Wait(kLater);
    ExpectNothingCovered(std::string{scene} + " later");
  }
}

// The count at the end of a match, before the ad that follows it and after.
TEST_P(NothingCoversAText, AtTheEndOfAMatch) {
  Load("KillerRush");
  driver.Click("StartMatch");
  driver.Wait(kSettle);
  ExpectNothingCovered("the match");
  driver.The<game::Timer>().remainingTime = kLastSeconds;
  ASSERT_TRUE(driver.WaitForText("K.O. Count: ", kToTheCount));
  driver.Wait(kSettle);
  ExpectNothingCovered("the count");
  driver.CloseAd();
  driver.Wait(kSettle);
  ExpectNothingCovered("the count after the ad");
}

// With the police on their way, whose countdown runs on behind the pause.
TEST_P(NothingCoversAText, InThePauseAndOnThePhone) {
  Load("School");
  driver.The<game::PoliceSchool>().CallPolice();
  ASSERT_TRUE(driver.WaitForText("Police arrive in", 1));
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
  ExpectEveryControlInReach("the camera");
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

// The town's corner shop, whose panel fills the height of a small screen.
TEST_P(NothingCoversAText, AtTheShop) {
  Load("DEMO JAPAN");
  driver.GoTo("Shop");
  driver.Tap("Interact");
  driver.Wait(kSettle);
  ASSERT_TRUE(driver.Find("CityShop").IsActive());
  ExpectNothingCovered("the shop");
  ExpectEveryControlInReach("the shop");
}

// Armed among friends, with the feed full of news: as the camera comes round, their prompts pass every piece
// of the display, and slip under none of them.
TEST_P(NothingCoversAText, AsPromptsSweepPastTheDisplay) {
  Load("School");
  support::TakeWeapon(driver, "Knife");
  driver.TapKey(kKnifeSlot);
  driver.GoTo(kAmongFriends, kReach);
  ASSERT_TRUE(driver.WaitForText("Kill", 1)) << "no prompt to kill came up";
  auto& feed = driver.The<game::MessageManager>();
  auto& rig = driver.The<engine::OrbitRig>();
  for (int turn = 0; turn < kTurns; ++turn) {
    feed.SendMessageToChat(kNews[turn % std::size(kNews)]);
    rig.xAxis.value += 360.0f / kTurns;
    driver.Wait(kLook);
    ExpectNothingCovered("turned " + std::to_string(turn * 360 / kTurns) + " degrees");
  }
}

// Talking with one of the friends who stand in the sea garden before class: her choices, the timer and what
// each of them says.
TEST_P(NothingCoversAText, InAConversation) {
  Load("School");
  driver.GoTo(support::NearestClassmate(driver, kSeaGarden)._name, kTalkingDistance);
  // Whichever of the friends she is aiming at.
  game::TalkNpc* talk = nullptr;
  const auto talking = [&] {
    for (game::TalkNpc* each : driver.GetScene().FindAll<game::TalkNpc>()) {
      if (each->isTalking) talk = each;
    }
    return talk != nullptr;
  };
  driver.Action("Interact", true);
  ASSERT_TRUE(driver.WaitUntil(talking, kToTheTalk));
  driver.Action("Interact", false);
  ExpectNothingCovered("the greeting");
  ASSERT_TRUE(driver.WaitUntil([&] { return talk->isChat; }, kToTheChoices));
  driver.Wait(kSettle);
  ExpectNothingCovered("her choices");
  driver.Tap("Y");
  driver.Wait(kSettle);
  ExpectNothingCovered("the answer");
}

INSTANTIATE_TEST_SUITE_P(EachScreen, NothingCoversAText, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
