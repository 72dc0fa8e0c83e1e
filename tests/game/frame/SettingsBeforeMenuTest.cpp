// The start screen offers the sizes that keep the display's refresh rate, shows its warning at the first
// "Interact" and leaves at the second; on a phone the warning is there at once and any touch leaves.
#include "game/frame/SettingsBeforeMenu.h"

#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// Build fills these pointers while a Stage makes its scene, and they point at objects belonging to
// that scene. A Start is therefore declared before its Stage, and is of use only while that Stage
// lives.
struct Start {
  SettingsBeforeMenu* screen = nullptr;
  Object* page = nullptr;
  Object* warning = nullptr;

  void Build(Scene& scene) {
    // Leaving the start screen loads "MainMenu", so a scene of that name has to be registered. An
    // empty one will do, as the tests look only at its name.
    scene.GetEngine().Use<SceneLoader>().Register("MainMenu", [](Scene&) -> SceneBuild { co_return; });
    screen = &scene.Create("Start").Add<SettingsBeforeMenu>();
    screen->resolutionDropdown = scene.Create("Resolution").Add<Dropdown>();
    page = &scene.Create("Display");
    warning = &scene.Create("Warning");
    // Hidden to begin with, so that finding it active later proves that the screen has shown it.
    warning->SetActive(false);
    screen->_textWarning = *warning;
    screen->_disableOnTextWarning = {*page};
    screen->_pressEtext = warning->AddChild("Press").Add<Label>();
  }
};

std::vector<std::string> OptionTexts(const Dropdown& dropdown) {
  std::vector<std::string> texts;
  for (const Phrase& option : dropdown.Options()) texts.push_back(option.Key());
  return texts;
}

TEST(StartScreen, OffersTheSizesAtTheDisplaysOwnRefreshRate) {
  struct Case {
    const char* what;
    std::vector<Resolution> supported;
    std::vector<std::string> offered;
    int chosen;
  };
  // The expected choices follow from a screen of 1280x720 at 60. With mixed rates both entries at
  // 144 drop out, which leaves 1280x720 at index 1. Where the size stands twice, at 0 and 2, the
  // later one is chosen. Without a match, or with an empty list, the index is 0. The space at the
  // end belongs to each option's text.
  const Case cases[] = {
      {"mixed rates",
       {{960, 540, 60}, {1280, 720, 144}, {1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}},
       {"960x540 ", "1280x720 ", "1920x1080 "},
       1},
      {"the screen's size twice",
       {{1280, 720, 60}, {1600, 900, 60}, {1280, 720, 60}},
       {"1280x720 ", "1600x900 ", "1280x720 "},
       2},
      {"not the screen's size", {{800, 600, 60}, {1024, 768, 60}}, {"800x600 ", "1024x768 "}, 0},
      {"none at this rate", {{1280, 720, 75}}, {}, 0},
  };
  for (const Case& check : cases) {
    Start start;
    Stage stage{[&](Scene& scene) {
      // The sizes are reported before the screen is built, so they are already there whenever it
      // reads them.
      scene.Use<Screen>().OnDisplayFound(check.supported);
      start.Build(scene);
    }};
    EXPECT_EQ(OptionTexts(*start.screen->resolutionDropdown), check.offered) << check.what;
    EXPECT_EQ(start.screen->resolutionDropdown->Value(), check.chosen) << check.what;
    EXPECT_EQ(start.screen->currentResolutionIndex, check.chosen) << check.what;
  }
}

TEST(StartScreen, AChosenSizeKeepsTheFullScreenAsItWas) {
  Start start;
  Stage stage{[&](Scene& scene) {
    scene.Use<Screen>().OnDisplayFound({{960, 540, 60}, {1920, 1080, 60}});
    start.Build(scene);
  }};
  auto& screen = stage.Use<Screen>();
  start.screen->SetFullscreen(true);
  // Throws away whatever request the change to full screen left behind, so that the next one taken
  // can only come from SetResolution.
  screen.TakeRequest();
  start.screen->SetResolution(1);
  const auto request = screen.TakeRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->width, 1920);
  EXPECT_EQ(request->height, 1080);
  EXPECT_TRUE(request->fullScreen);
  // Only indices 0 and 1 exist here, so 5 must be ignored without asking for a new size.
  start.screen->SetResolution(5);
  EXPECT_FALSE(screen.TakeRequest().has_value());
}

TEST(StartScreen, OnTheDesktopTheFirstInteractShowsTheWarningAndTheSecondLeaves) {
  for (const auto hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kController}) {
    Start start;
    Stage stage{[&](Scene& scene) { start.Build(scene); }, {.hands = hands}};
    EXPECT_FALSE(start.screen->ShowText);
    stage.Tap("Interact");
    EXPECT_TRUE(start.screen->ShowText);
    EXPECT_TRUE(start.warning->IsActive());
    EXPECT_FALSE(start.page->IsActive());
    // Still the stage's own scene: the first press only swaps the page for the warning.
    EXPECT_EQ(stage.SceneName(), "Custom");
    stage.Tap("Interact");
    EXPECT_EQ(stage.SceneName(), "MainMenu");
  }
}

TEST(StartScreen, OnAPhoneTheWarningComesAtOnceAndAnyTouchLeaves) {
  Start start;
  Stage stage{[&](Scene& scene) { start.Build(scene); }, {.hands = playtest::Hands::kTouch}};
  // Nothing has been pressed or touched yet when these are checked.
  EXPECT_TRUE(start.screen->ShowText);
  EXPECT_TRUE(start.warning->IsActive());
  EXPECT_EQ(start.screen->_pressEtext->Text(), "Tap the screen to continue");
  stage.Touch(3, {40, 600}, true);
  stage.Frame();
  EXPECT_EQ(stage.SceneName(), "MainMenu");
}

}  // namespace
}  // namespace game
