// From launch to the school gate by real input, with each of the player's hands: the start screen, the main
// menu and each mode's way on, the language, the support screen, and a way back from every panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/render/Quality.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Toggle.h"
#include "game/customisation/ChooseUniform.h"
#include "game/frame/MainMenu.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using playtest::Driver;
using playtest::Hands;

// Scenes that the menus lead to and that other parts of the game bring. Where one is not in this build
// yet, an empty scene stands in for it under its name, so that the way to it can still be followed.
constexpr const char* kLaterScenes[] = {"DEMO JAPAN", "CREATE YOUR RIVAL", "KillerRush", "CharacterCustom"};

SceneBuild Empty(Scene&) { co_return; }

std::string Focused(Driver& driver) {
  for (const ControlReport& control : InspectUi(driver.GetScene()).controls) {
    if (control.focused) return control.name;
  }
  return "";
}

// On the screen, and not covered by anything.
bool CanPress(Driver& driver, const std::string& label) {
  const UiReport ui = InspectUi(driver.GetScene());
  return std::ranges::any_of(ui.controls, [&](const ControlReport& control) {
    return control.label == label && control.enabled && !control.covered;
  });
}

void StandInForLaterScenes(Driver& driver) {
  auto& loader = driver.GetEngine().Use<SceneLoader>();
  for (const char* name : kLaterScenes) {
    if (!loader.Knows(name)) loader.Register(name, Empty);
  }
}

class MenuRoutes : public testing::TestWithParam<Hands> {
 protected:
  playtest::Options Launch(std::string scene = "StartScreen", int chapter = 0) {
    return {.dataDir = folder.Path(), .scene = std::move(scene), .chapter = chapter, .hands = GetParam()};
  }

  void Start(std::string scene = "StartScreen", int chapter = 0) {
    driver.reset();
    driver = std::make_unique<Driver>(Launch(std::move(scene), chapter));
    StandInForLaterScenes(*driver);
  }

  // The display settings, then the warning; a phone shows the warning at once and goes on at a touch.
  void LeaveStartScreen() {
    ASSERT_EQ(driver->SceneName(), "StartScreen");
    if (GetParam() != Hands::kTouch) {
      EXPECT_FALSE(driver->Shows("stylised violence"));
      driver->Click("Continue");
    }
    EXPECT_TRUE(driver->Shows("stylised violence"));
    driver->Click("I understand");
    ASSERT_TRUE(driver->WaitForScene("MainMenu"));
  }

  void Click(const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
      driver->Click(label);
      // Long enough for the camera to settle and for a scene that was asked for to be built.
      driver->Wait(0.3);
    }
  }

  support::TempDir folder;
  std::unique_ptr<Driver> driver;
};

TEST_P(MenuRoutes, AStoryChapterLeadsThroughTheUniformsToTheCity) {
  Start();
  EXPECT_TRUE(driver->Shows("Vantrel"));
  LeaveStartScreen();
  EXPECT_TRUE(driver->Shows("Play"));

  Click({"Play", "Story", "NextChapter"});
  EXPECT_TRUE(driver->Shows("Dav"));
  Click({"PLAY"});
  ASSERT_TRUE(driver->WaitForScene("ChooseSchoolwears"));
  EXPECT_EQ(game::MainMenu::Chapter, game::MainMenu::kDavChapter);

  EXPECT_TRUE(driver->Shows("Sailor"));
  Click({"GirlsUniformNext", "BoysUniformPrevious"});
  EXPECT_TRUE(driver->Shows("Blazer"));
  EXPECT_TRUE(driver->Shows("Vest"));
  EXPECT_EQ(game::ChooseUniform::GirlUniform, 1);
  EXPECT_EQ(game::ChooseUniform::BoyUniform, 2);
  Click({"To school"});
  ASSERT_TRUE(driver->WaitForScene("DEMO JAPAN"));
  EXPECT_EQ(game::MainMenu::Chapter, game::MainMenu::kDavChapter);
}

TEST_P(MenuRoutes, EachModeGoesItsOwnWay) {
  struct Case {
    std::vector<std::string> clicks;
    const char* scene;
    int chapter;
  };
  // Killer Rush leaves the play mode that was chosen before, here the third chapter's.
  const Case cases[] = {
      {{"Story", "PLAY"}, "ChooseSchoolwears", game::MainMenu::kSakuraChapter},
      {{"Story", "NextChapter", "NextChapter", "PLAY"}, "ChooseSchoolwears", game::MainMenu::kArisuChapter},
      {{"Free Roam"}, "ChooseSchoolwears", game::MainMenu::kFreeRoam},
      {{"Custom Mode"}, "CREATE YOUR RIVAL", game::MainMenu::kCustomMode},
      {{"Killer Rush"}, "KillerRush", game::MainMenu::kArisuChapter},
  };
  for (const Case& check : cases) {
    Start("MainMenu", game::MainMenu::kArisuChapter);
    Click({"Play"});
    Click(check.clicks);
    EXPECT_TRUE(driver->WaitForScene(check.scene))
        << check.clicks.front() << " led to " << driver->SceneName();
    EXPECT_EQ(game::MainMenu::Chapter, check.chapter) << check.clicks.front();
  }
}

// A controller finds the focus on the panel's first control.
TEST_P(MenuRoutes, EveryPanelHasAWayBack) {
  struct Case {
    std::vector<std::string> in;
    const char* shown;
    const char* first;
    std::vector<std::string> out;
  };
  const Case cases[] = {
      {{"Play"}, "Choose a mode", "Story", {"Back"}},
      {{"Play", "Story"}, "Sakura", "NextChapter", {"Back", "Back"}},
      {{"Endings"}, "Dav's fate", "Back", {"Back"}},
      {{"Settings"}, "Guide arrows", "Quality", {"Back"}},
      {{"Controls"}, "Carry, drop", "Back", {"Back"}},
      {{"Language"}, "Choose your language", "English", {"Continue"}},
      {{"Support"}, "Thank you for playing", "Back", {"Back"}},
  };
  Start("MainMenu");
  for (const Case& check : cases) {
    Click(check.in);
    EXPECT_TRUE(driver->Shows(check.shown)) << check.in.back();
    EXPECT_FALSE(CanPress(*driver, "Quit")) << check.in.back() << " left the front page open";
    if (GetParam() == Hands::kController) {
      EXPECT_EQ(Focused(*driver), check.first) << check.in.back();
    }
    Click(check.out);
    EXPECT_TRUE(driver->WaitForScene("MainMenu"));
    EXPECT_TRUE(driver->WaitUntil([&] { return CanPress(*driver, "Quit"); }, 1))
        << "no way back from " << check.in.back();
  }
}

TEST_P(MenuRoutes, TheChosenLanguageIsKeptFromRunToRun) {
  Start("MainMenu");
  Click({"Language", "Deutsch"});
  EXPECT_TRUE(driver->Shows("Wähle deine Sprache"));
  EXPECT_TRUE(driver->Shows("Español"));
  Click({"Weiter"});
  ASSERT_TRUE(driver->WaitForScene("MainMenu"));
  EXPECT_TRUE(driver->Shows("Spielen"));

  Start("MainMenu");
  EXPECT_TRUE(driver->Shows("Spielen"));
  EXPECT_FALSE(driver->Shows("Play"));
  Click({"Sprache"});
  // The screen opens on the language chosen last, and so does the focus, so that a controller's first
  // press keeps it.
  EXPECT_TRUE(driver->Find("Deutsch").FindBelow("Chosen")->IsActive());
  EXPECT_FALSE(driver->Find("English").FindBelow("Chosen")->IsActive());
  if (GetParam() == Hands::kController) {
    EXPECT_EQ(Focused(*driver), "Deutsch");
    driver->TapPad("a");
    EXPECT_TRUE(driver->Find("Deutsch").FindBelow("Chosen")->IsActive());
  }
}

TEST_P(MenuRoutes, SettingsAreKeptFromRunToRun) {
  Start("MainMenu");
  Click({"Settings", "Hints"});
  EXPECT_FALSE(game::MainMenu::HintsEnable);
  Click({"Quality", "High"});
  EXPECT_EQ(driver->Use<Quality>().Level(), 2);
  driver->Wait(1.5);

  Start("MainMenu");
  EXPECT_FALSE(game::MainMenu::HintsEnable);
  EXPECT_FALSE(driver->Find("Hints").Require<Toggle>().IsOn());
  EXPECT_EQ(driver->Use<Quality>().Level(), 2);
}

TEST_P(MenuRoutes, TheSupportScreenReturnsToTheMenuAfterFiveSeconds) {
  Start("MainMenu");
  Click({"Support"});
  ASSERT_EQ(driver->SceneName(), "SupportScreen");
  driver->Wait(4.4);
  EXPECT_EQ(driver->SceneName(), "SupportScreen");
  EXPECT_TRUE(driver->WaitForScene("MainMenu", 0.5));
}

// Links are settings, empty unless the environment gives them; a button with no link is not shown.
TEST_P(MenuRoutes, LinksOpenFromTheirSettingsAndAreHiddenWithout) {
  Start("SupportScreen");
  EXPECT_FALSE(driver->Shows("Support the game"));
  Start("MainMenu");
  EXPECT_FALSE(driver->Shows("More games"));
  EXPECT_FALSE(driver->Shows("Community"));

  setenv("VANTREL_SUPPORT_LINK", "https://example.org/support", 1);
  setenv("VANTREL_STORE_LINK", "https://example.org/games", 1);
  std::vector<std::string> opened;
  for (const char* scene : {"SupportScreen", "MainMenu"}) {
    Start(scene);
    driver->Use<Application>().browser = [&](const std::string& url) { opened.push_back(url); };
    Click({scene == std::string{"MainMenu"} ? "More games" : "Support the game"});
  }
  EXPECT_FALSE(driver->Shows("Community"));
  unsetenv("VANTREL_SUPPORT_LINK");
  unsetenv("VANTREL_STORE_LINK");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/support", "https://example.org/games"}));
}

INSTANTIATE_TEST_SUITE_P(ByHands, MenuRoutes, testing::ValuesIn(support::kAllHands), [](const auto& info) {
  std::string name = support::NameOf(info.param);
  std::erase(name, ' ');
  return name;
});

// On the page of modes, the controller's cross steps from a tile to the one beside, above or below it, and
// only straight down from the lower row to the way back under them.
TEST(ModePage, TheCrossStepsToTheTileBeside) {
  support::TempDir folder;
  Driver driver({.dataDir = folder.Path(), .scene = "MainMenu", .hands = Hands::kController});
  driver.Click("Play");
  ASSERT_EQ(Focused(driver), "Story");
  const std::pair<const char*, const char*> kSteps[] = {
      {"dpright", "Free Roam"},  {"dpdown", "Killer Rush"},  {"dpleft", "Custom Mode"}, {"dpup", "Story"},
      {"dpdown", "Custom Mode"}, {"dpright", "Killer Rush"}, {"dpdown", "Back"}};
  for (const auto& [press, to] : kSteps) {
    const std::string from = Focused(driver);
    driver.TapPad(press);
    EXPECT_EQ(Focused(driver), to) << press << " from " << from;
  }
}

}  // namespace
