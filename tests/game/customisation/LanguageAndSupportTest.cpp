// The language screen marks the language in use and changes it, a label follows the language's colour rule,
// and the support screen leaves for the main menu after five seconds, even if the game had been frozen.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/customisation/KoFiScreen.h"
#include "game/customisation/PinkFont.h"
#include "game/customisation/SetLocalization.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

constexpr int kLocales = 6;

SceneBuild Nothing(Scene&) { co_return; }

struct Languages {
  SetLocalization* screen = nullptr;

  void Build(Scene& scene) {
    screen = &scene.Create("Languages").Add<SetLocalization>();
    for (int index = 0; index < kLocales; ++index) {
      Object& flag = scene.Create("Flag" + std::to_string(index));
      screen->_flags.emplace_back(flag.Add<Image>());
      screen->checks.emplace_back(flag.AddChild("Check"));
    }
  }

  // The ring and the tick are on that language alone.
  bool Marks(int chosen) const {
    for (int index = 0; index < kLocales; ++index) {
      if (screen->_flags[index]->IsEnabled() != (index == chosen)) return false;
      if (screen->checks[index]->IsActive() != (index == chosen)) return false;
    }
    return true;
  }
};

TEST(LanguageScreen, MarksAndChangesTheLanguage) {
  Languages languages;
  Stage stage{[&](Scene& scene) {
    scene.Use<Localization>().Select("es");
    languages.Build(scene);
  }};
  EXPECT_TRUE(languages.Marks(2));

  languages.screen->ChangeLocal(4);
  EXPECT_EQ(stage.Use<Localization>().SelectedCode(), "de");
  EXPECT_TRUE(languages.Marks(4));

  // One asked for while another is under way is ignored, and so is one that isn't on the list.
  languages.screen->active = true;
  languages.screen->ChangeLocal(1);
  languages.screen->active = false;
  languages.screen->ChangeLocal(kLocales);
  EXPECT_EQ(stage.Use<Localization>().SelectedCode(), "de");
  EXPECT_TRUE(languages.Marks(4));
}

TEST(LanguageScreen, LeadsToTheMainMenu) {
  Languages languages;
  Stage stage{[&](Scene& scene) {
    scene.GetEngine().Use<SceneLoader>().Register("MainMenu", Nothing);
    languages.Build(scene);
  }};
  languages.screen->ToMainMenu();
  stage.Frame();
  EXPECT_EQ(stage.SceneName(), "MainMenu");
}

TEST(LanguageScreen, TheFifthAndSixthLanguagesWriteInBlack) {
  const Color kDark{0, 0, 0, 1}, kLight{1, 1, 1, 1};
  const Color expected[kLocales] = {kLight, kLight, kLight, kLight, kDark, kDark};
  Label* label = nullptr;
  Stage stage{[&](Scene& scene) {
    Object& object = scene.Create("Title");
    label = &object.Add<Label>();
    object.Add<PinkFont>();
  }};
  for (int index = 0; index < kLocales; ++index) {
    stage.Use<Localization>().Select(index);
    stage.Frame();
    EXPECT_EQ(label->style.color, expected[index]) << stage.Use<Localization>().SelectedCode();
  }
}

TEST(SupportScreen, LeavesAfterFiveSecondsEvenIfTheGameWasFrozen) {
  Stage stage{[&](Scene& scene) {
    scene.GetEngine().Use<SceneLoader>().Register("MainMenu", Nothing);
    scene.Use<Time>().scale = 0;
    scene.Create("Support").Add<KoFiScreen>();
  }};
  EXPECT_EQ(stage.Use<Time>().scale, 1);
  stage.Wait(4.95);
  EXPECT_EQ(stage.SceneName(), "Custom");
  stage.Wait(0.1);
  EXPECT_EQ(stage.SceneName(), "MainMenu");
}

}  // namespace
}  // namespace game
