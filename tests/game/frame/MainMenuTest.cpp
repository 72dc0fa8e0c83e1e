// The main menu's own rules: what it makes of stored settings, how far the chapters can be browsed, where its
// camera goes, and what a change of quality stores.
#include "game/frame/MainMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Quality.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GoToHome.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace game {
namespace {

using support::Stage;

// Expected whenever the stored level is missing, is not an integer or is not on the list.
constexpr int kDefaultLevel = 1;

// A menu with the labels, the button and the camera stations that its rules touch.
struct Menu {
  // Set by Build and owned by the scene, so it is good only while the stage lives. Tests declare
  // the Menu before the Stage, whose constructor runs Build.
  MainMenu* menu = nullptr;

  void Build(Scene& scene) {
    Object& root = scene.Create("Menu");
    menu = &root.Add<MainMenu>();
    menu->_camera = scene.Create("Camera", {0, 1, 0});
    menu->_cameraRefOne = scene.Create("Front", {0, 2, 5});
    menu->_cameraRefOne->SetRotation(Euler(0, 180, 0));
    menu->_cameraRefTwo = scene.Create("Modes", {10, 20, 0});
    // Stations stand 2 apart and turn 10 degrees more each time, so the third is at x = 4 with a
    // yaw of 200 and cannot be mistaken for its neighbours.
    for (int chapter = 0; chapter < 3; ++chapter) {
      Object& station = scene.Create("Chapter", {2.0f * static_cast<float>(chapter), 1.5f, 3});
      station.SetRotation(Euler(5, 180 + 10.0f * static_cast<float>(chapter), 0));
      // One object serves as both the place and the facing, so the two lists stay the same length
      // and share an index with the rivals' names.
      menu->_chaptersCamPosRef.emplace_back(station);
      menu->_chaptersCamLookAtRef.emplace_back(station);
    }
    menu->_rivalsNames = {"Sakura", "Dav", "Arisu"};
    menu->_rivalNameText = scene.Create("RivalName").Add<Label>();
    menu->_progressRivalText = scene.Create("Progress").Add<Label>();
    Object& play = scene.Create("PlayChapter");
    // The label has to be the button's first child, because the tests read the caption through
    // Child(0).
    play.AddChild("Label").Add<Label>();
    menu->_playButton = play.Add<Button>();
    menu->_lockedChapter = scene.Create("Locked");
    menu->HintsToggle = scene.Create("Hints").Add<Toggle>();
  }
};

TEST(MainMenu, StartingResumesTheGameAndForgetsTheEvening) {
  Menu menu;
  // This value and GoHome are static and can be set before the stage, but the time scale belongs
  // to the stage's own engine and can only be set inside the build.
  ConfigGame::GlobalTimeScale = 0;
  GoToHome::GoHome = true;
  Stage stage{[&](Scene& scene) {
    scene.Use<Time>().scale = 0;
    menu.Build(scene);
  }};
  // No frame is asked for first: the menu must have done all this by the time the stage is
  // constructed.
  EXPECT_EQ(stage.Use<Time>().scale, 1);
  EXPECT_EQ(ConfigGame::GlobalTimeScale, 1);
  EXPECT_FALSE(GoToHome::GoHome);
  EXPECT_EQ(stage.Use<Application>().frameRateCap, 60);
  EXPECT_EQ(stage.Use<SavedValues>().GetInt("60FPS"), 1);
  EXPECT_EQ(stage.Use<Quality>().shadows, Quality::Shadows::kAll);
}

// Writes a value under the type it holds, so a test can plant text or a fraction where the menu
// expects an integer. With no value the key is left missing.
void Store(SavedValues& saved, std::string_view key, const std::optional<SavedValues::Value>& value) {
  if (!value) return;
  std::visit(
      [&](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // The branches must be if constexpr: the lambda is compiled once for each held type, and a
        // string passed to SetInt would not compile.
        if constexpr (std::is_same_v<Held, int>) saved.SetInt(key, held);
        if constexpr (std::is_same_v<Held, float>) saved.SetFloat(key, held);
        if constexpr (std::is_same_v<Held, std::string>) saved.SetString(key, held);
      },
      *value);
}

TEST(MainMenu, StoredSettingsThatCannotBeReadCountAsMissing) {
  using Value = SavedValues::Value;
  struct Case {
    const char* what;
    std::optional<Value> quality;
    std::optional<Value> hints;
    int level;
    bool hintsOn;
  };
  // A level is taken only as an integer on the list, so 2 counts but 2.0f does not. Hints are on
  // for any integer but 0, as the 5 shows, and text counts as missing, which means on. Each
  // setting is judged alone: a bad level leaves a stored hints value of 0 in force.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, kDefaultLevel, true},
      {"both stored", Value{2}, Value{0}, 2, false},
      {"the lowest level, hints on", Value{0}, Value{5}, 0, true},
      {"a level beyond the list", Value{7}, Value{1}, kDefaultLevel, true},
      {"a level below the list", Value{-1}, Value{1}, kDefaultLevel, true},
      {"a level as text", Value{std::string{"High"}}, Value{0}, kDefaultLevel, false},
      {"a level as a fraction", Value{2.0f}, Value{0}, kDefaultLevel, false},
      {"hints as text", Value{2}, Value{std::string{"off"}}, 2, true},
  };
  for (const Case& check : cases) {
    Menu menu;
    Stage stage{[&](Scene& scene) {
      // The values go in before the menu is built, so they are there when it reads its settings.
      auto& saved = scene.Use<SavedValues>();
      Store(saved, "Quality", check.quality);
      Store(saved, "HintsChapter", check.hints);
      menu.Build(scene);
    }};
    const auto& saved = stage.Use<SavedValues>();
    EXPECT_EQ(stage.Use<Quality>().Level(), check.level) << check.what;
    // What cannot be read is mended in the save too.
    EXPECT_EQ(saved.GetInt("Quality", -1), check.level) << check.what;
    EXPECT_EQ(MainMenu::HintsEnable, check.hintsOn) << check.what;
    EXPECT_EQ(menu.menu->HintsToggle->IsOn(), check.hintsOn) << check.what;
    // Only a missing or unreadable hints value has to be replaced by 1. A readable one, such as 0
    // or 5, is not held to that.
    if (!check.hints || std::holds_alternative<std::string>(*check.hints)) {
      EXPECT_EQ(saved.GetInt("HintsChapter", -1), 1) << check.what;
    }
  }
}

TEST(MainMenu, TheHintsToggleIsStoredAndReadAtTheNextStart) {
  // Declared outside the inner block so that the folder outlasts the first stage. The block ends
  // that stage before the second one opens the same folder, as closing and restarting the game
  // would.
  support::TempDir folder;
  {
    Menu menu;
    Stage stage{[&](Scene& scene) { menu.Build(scene); }, {.dataDir = folder.Path()}};
    menu.menu->HintsChange(false);
    EXPECT_FALSE(MainMenu::HintsEnable);
    EXPECT_EQ(stage.Use<SavedValues>().GetInt("HintsChapter"), 0);
  }
  Menu menu;
  Stage stage{[&](Scene& scene) { menu.Build(scene); }, {.dataDir = folder.Path()}};
  EXPECT_FALSE(MainMenu::HintsEnable);
  EXPECT_FALSE(menu.menu->HintsToggle->IsOn());
}

// The platform refuses a level that it does not have, and the one in force is what is stored.
TEST(MainMenu, AChangeOfQualityStoresTheLevelInForce) {
  Menu menu;
  Stage stage{[&](Scene& scene) { menu.Build(scene); }};
  // The pairs run in order on one stage, and a refused level keeps the one before it: 9 leaves the
  // 2 from the first step, and -3 leaves the 0 from the third.
  for (const auto& [asked, inForce] : {std::pair{2, 2}, {9, 2}, {0, 0}, {-3, 0}}) {
    // Turned off before each call, so finding all shadows on afterwards shows that QualityChange
    // put them back, even when the level was refused.
    stage.Use<Quality>().shadows = Quality::Shadows::kDisabled;
    menu.menu->QualityChange(asked);
    EXPECT_EQ(stage.Use<Quality>().Level(), inForce) << asked;
    EXPECT_EQ(stage.Use<SavedValues>().GetInt("Quality"), inForce) << asked;
    EXPECT_EQ(stage.Use<Quality>().shadows, Quality::Shadows::kAll);
  }
}

TEST(MainMenu, BrowsingStopsAtTheFirstAndTheThirdChapter) {
  struct Case {
    std::vector<bool> presses;
    int position;
    const char* rival;
  };
  // True steps forward and false steps back, each held between 0 and 2. The last row goes 1, 2, 2,
  // 1, 0, 0, 0: the third press and the last two change nothing.
  const Case cases[] = {
      {{}, 0, "Sakura"},
      {{false}, 0, "Sakura"},
      {{true}, 1, "Dav"},
      {{true, true, true, true}, 2, "Arisu"},
      {{true, true, false}, 1, "Dav"},
      {{true, true, true, false, false, false, false}, 0, "Sakura"},
  };
  for (const Case& check : cases) {
    Menu menu;
    Stage stage{[&](Scene& scene) { menu.Build(scene); }};
    menu.menu->SetChapterSelect(true);
    for (const bool more : check.presses) menu.menu->SelectChapter(more);
    // The name, the caption and the lock are read only after a frame, since the menu refreshes
    // them as it runs.
    stage.Frame();
    EXPECT_EQ(menu.menu->_camPosChapters, check.position);
    EXPECT_EQ(menu.menu->_rivalNameText->Text(), check.rival);
    EXPECT_TRUE(menu.menu->_playButton->interactable);
    EXPECT_EQ(menu.menu->_playButton->Owner().Child(0).Require<Label>().Text(), "PLAY");
    EXPECT_EQ(menu.menu->_progressRivalText->style.color, Color(1, 1, 1, 1));
    EXPECT_FALSE(menu.menu->_lockedChapter->IsActive());
  }
}

// Only a chapter that this version of the game does not have yet shows as locked.
TEST(MainMenu, AChapterBeyondTheThirdShowsAsLocked) {
  Menu menu;
  Stage stage{[&](Scene& scene) { menu.Build(scene); }};
  // The fourth name and the extra station in each list below give index 3 something to refer to
  // when the next frame looks it up.
  menu.menu->_rivalsNames.emplace_back("Someone new");
  menu.menu->SetChapterSelect(true);
  // Set by hand because SelectChapter stops at 2 and could never reach this position.
  menu.menu->_camPosChapters = 3;
  menu.menu->_chaptersCamPosRef.push_back(menu.menu->_chaptersCamPosRef.back());
  menu.menu->_chaptersCamLookAtRef.push_back(menu.menu->_chaptersCamLookAtRef.back());
  stage.Frame();
  EXPECT_FALSE(menu.menu->_playButton->interactable);
  EXPECT_EQ(menu.menu->_playButton->Owner().Child(0).Require<Label>().Text(), "Locked");
  EXPECT_EQ(menu.menu->_progressRivalText->Text(), "Rival in development");
  EXPECT_EQ(menu.menu->_progressRivalText->style.color, Color(1, 0, 0, 1));
  EXPECT_TRUE(menu.menu->_lockedChapter->IsActive());
}

TEST(MainMenu, TheCameraGlidesToThePageThatIsOpen) {
  Menu menu;
  Stage stage{[&](Scene& scene) { menu.Build(scene); }};
  // Gives the camera 1.5 seconds and then compares place and facing. The dot product is taken
  // without its sign because a quaternion and its negative are the same rotation; the limit allows
  // about half a degree.
  const auto settlesAt = [&](const Object& station, const Quat& rotation) {
    stage.Wait(1.5);
    return Distance(menu.menu->_camera->Position(), station.Position()) < 1e-3f &&
           std::abs(glm::dot(menu.menu->_camera->Rotation(), rotation)) > 1 - 1e-5f;
  };
  EXPECT_TRUE(settlesAt(*menu.menu->_cameraRefOne, menu.menu->_cameraRefOne->Rotation()));

  // Halfway there after a few frames, whatever the distance.
  menu.menu->onChapterSelect = true;
  // From (0, 2, 5) to (10, 20, 0) is about 21.2, so after 0.07 seconds between 6.4 and 12.7 must
  // be left. The bounds are fractions of the distance because the glide covers a share of what
  // remains, not a fixed length.
  const float far = Distance(menu.menu->_camera->Position(), menu.menu->_cameraRefTwo->Position());
  stage.Wait(0.07);
  const float left = Distance(menu.menu->_camera->Position(), menu.menu->_cameraRefTwo->Position());
  EXPECT_LT(left, far * 0.6f);
  EXPECT_GT(left, far * 0.3f);
  // This page has a fixed facing of its own. The station was never turned, so its rotation would
  // not match.
  EXPECT_TRUE(settlesAt(*menu.menu->_cameraRefTwo, Euler(61, -83.18f, 0)));

  // Two presses from the first chapter lead to index 2, where the facing comes from the look-at
  // list instead.
  menu.menu->SetChapterSelect(true);
  menu.menu->SelectChapter(true);
  menu.menu->SelectChapter(true);
  EXPECT_TRUE(settlesAt(*menu.menu->_chaptersCamPosRef[2], menu.menu->_chaptersCamLookAtRef[2]->Rotation()));
}

}  // namespace
}  // namespace game
