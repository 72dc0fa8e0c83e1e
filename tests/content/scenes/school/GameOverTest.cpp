#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "content/campus/Spots.h"
#include "content/scenes/school/SchoolCorner.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/frame/MainMenu.h"
#include "game/frame/MessageManager.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "playtest/Driver.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using game::GameOver;
using support::Corner;

SceneBuild EmptyScene(Scene&) { co_return; }

std::vector<std::string> Feed(Corner& corner) {
  std::vector<std::string> lines;
  for (const auto& message : corner.stage.The<game::MessageManager>().messageList)
    lines.push_back(message.text);
  return lines;
}

class GameOverScene : public testing::Test {
 protected:
  ~GameOverScene() override {
    game::MainMenu::Chapter = 0;
    game::FemaleSenpai::isFemaleSenpai = false;
  }

  Corner& Restart(const support::CornerOptions& options, playtest::Options launch = {}) {
    _corner.reset();
    return _corner.emplace(options, launch);
  }
  GameOver& Over() { return *_corner->school.gameOver; }

  std::optional<Corner> _corner;
};

TEST_F(GameOverScene, HeTurnsFromHerSheFallsAndTheMenuComesUp) {
  Corner& corner = Restart({.classmates = {"Kenta", "Mio"}, .senpai = true});
  Object& senpai = *corner.school.senpai.root;
  corner.Classmate(1).Require<game::KillScriptSolo>().isDead = true;
  corner.stage.Wait(0.2);
  senpai.Require<game::Senpai>().GameOver(game::Senpai::kKill);

  // He is left alone in a plain picture, and she can't move.
  EXPECT_TRUE(Over().isGameOver);
  EXPECT_EQ(Feed(corner), std::vector<std::string>{"You killed a student? Stay away from me!"});
  EXPECT_FALSE(corner.Classmate(0).IsActive());
  EXPECT_FALSE(corner.Classmate(1).IsActive());
  EXPECT_TRUE(senpai.IsActive());
  const Camera& camera = *Camera::Main(corner.stage.GetScene());
  EXPECT_EQ(camera.clear, Camera::Clear::kSolidColor);
  EXPECT_EQ(camera.cullingMask, Over()._cullingMask);
  EXPECT_FALSE(corner.stage.Use<Application>().cursorLocked);
  corner.stage.Wait(1);
  EXPECT_FALSE(corner.school.player.controller->IsEnabled());
  EXPECT_FALSE(corner.school.rig->Owner().IsActive());
  EXPECT_LT(Distance(camera.Owner().Position(), Over()._senpaiFWD->Position()), 0.05f);

  corner.stage.Wait(2.1);
  EXPECT_TRUE(Over().inPlayer);
  EXPECT_EQ(Feed(corner), std::vector<std::string>{"No... it's not what it looks like."});
  EXPECT_FALSE(senpai.IsActive());
  corner.stage.Wait(1);
  EXPECT_LT(Distance(camera.Owner().Position(), Over()._playerFWD->Position()), 0.05f);

  corner.stage.Wait(2.5);
  EXPECT_EQ(Feed(corner), std::vector<std::string>{"Senpai will never love me."});
  const auto& her = corner.Player().Require<Animator>();
  EXPECT_TRUE(her.GetBool("Fall"));
  EXPECT_EQ(her.GetInteger("Pose"), 0);
  EXPECT_FALSE(Over()._gameOverMenu->IsActive());
  corner.stage.Wait(3);
  EXPECT_TRUE(Over()._gameOverMenu->IsActive());
}

TEST_F(GameOverScene, OnlyHisFirstWordsTellWhatHeSaw) {
  struct Case {
    std::string_view seen;
    std::vector<std::string> first;
    std::vector<std::string> second;
  };
  const Case cases[] = {
      {GameOver::kSenpaiKill,
       {"You killed a student? Stay away from me!"},
       {std::string{GameOver::kProtest}}},
      {GameOver::kSenpaiBlood,
       {"Did you hurt someone? Stay away from me!"},
       {std::string{GameOver::kProtest}}},
      {"Senpai Nothing", {}, {}},
  };
  for (const Case& c : cases) {
    Corner& corner = Restart({.senpai = true});
    Over().StartGameOver(c.seen);
    EXPECT_EQ(Feed(corner), c.first) << c.seen;
    corner.stage.Wait(3.1);
    EXPECT_EQ(Feed(corner), c.second) << c.seen;
    corner.stage.Wait(3.5);
    EXPECT_EQ(Feed(corner), std::vector<std::string>{std::string{GameOver::kDespair}}) << c.seen;
  }
}

TEST_F(GameOverScene, InCustomModeTheCameraFindsTheSenpaiSheChose) {
  for (const bool female : {false, true}) {
    Corner& corner = Restart({.senpai = true, .femaleSenpai = true});
    game::MainMenu::Chapter = game::MainMenu::kCustomMode;
    game::FemaleSenpai::isFemaleSenpai = female;
    Over().StartGameOver(GameOver::kSenpaiKill);
    corner.stage.Wait(1);
    const Vec3 eye = Camera::Main(corner.stage.GetScene())->Owner().Position();
    const Ref<Object>& spot = female ? Over()._femaleSenpaiFWD : Over()._senpaiFWD;
    EXPECT_LT(Distance(eye, spot->Position()), 0.05f) << female;
  }
}

// Once he has seen enough the school is only a stage for the end: the senpai who catches her carrying, with
// blood on her, says his last words and no more; he neither remarks on the blood nor runs from her.
TEST_F(GameOverScene, OnceItHasBegunNoOneReactsAnyMore) {
  Corner& corner = Restart({.classmates = {}, .senpai = true});
  Object& senpai = *corner.school.senpai.root;
  corner.stage.Wait(0.2);
  game::BloodManager::_blood = 2;
  corner.Player().Require<Animator>().SetBool("Carry", true);
  corner.Player().SetPosition(senpai.Position() + senpai.Forward() * 2.f);
  std::set<std::string> heard;
  const auto listen = [&] {
    for (const std::string& line : Feed(corner)) heard.insert(line);
    return Over().isGameOver;
  };
  ASSERT_TRUE(corner.stage.WaitUntil(listen, 2.5)) << "he did not see her";
  EXPECT_FALSE(corner.stage.WaitUntil([&] { return !listen(); }, 2.8));
  game::BloodManager::_blood = 0;
  EXPECT_EQ(heard, std::set<std::string>{"You killed a student? Stay away from me!"});
  EXPECT_FALSE(senpai.Require<game::NpcMain>()._goAway) << "he runs from her under his own last words";
}

TEST_F(GameOverScene, AStudentWhoIsGoneIsLeftOutOfTheScene) {
  Corner& corner = Restart({.classmates = {"Kenta", "Mio"}, .senpai = true});
  Over().StartGameOver(GameOver::kSenpaiKill);
  corner.Classmate(0).Destroy();
  corner.stage.Wait(4);
  EXPECT_TRUE(corner.Classmate(1).Require<Animator>().GetBool("Scary"));
  EXPECT_FALSE(corner.Classmate(1).IsActive());
}

// Its buttons replay the same day from the start, or go back to the menu, by finger or by controller.
TEST_F(GameOverScene, TheMenuReplaysTheDayOrLeavesForTheMainMenu) {
  for (const bool pad : {false, true}) {
    for (const bool replay : {true, false}) {
      Corner& corner =
          Restart({.senpai = true}, {.hands = pad ? playtest::Hands::kController : playtest::Hands::kTouch});
      auto& loader = corner.stage.GetEngine().Use<SceneLoader>();
      loader.Register("MainMenu", EmptyScene);
      const int loads = loader.LoadCount();
      Over().StartGameOver(GameOver::kSenpaiKill);
      ASSERT_TRUE(corner.stage.WaitUntil([&] { return Over()._gameOverMenu->IsActive(); }, 10));
      corner.stage.Wait(0.7);
      if (pad) {
        if (!replay) corner.stage.TapPad("dpright");
        corner.stage.TapPad("a");
      } else {
        corner.TouchControl(replay ? "Replay the day" : "Main menu");
      }
      ASSERT_TRUE(corner.stage.WaitUntil([&] { return loader.LoadCount() > loads; }, 1)) << pad << replay;
      if (replay) {
        EXPECT_EQ(corner.stage.SceneName(), "Custom");
        EXPECT_FALSE(Over().isGameOver);
        EXPECT_TRUE(corner.school.senpai.root->IsActive());
      } else {
        EXPECT_EQ(corner.stage.SceneName(), "MainMenu");
      }
    }
  }
}

TEST(MessageFeed, EachLineStaysThreeSecondsOfGameTime) {
  Corner corner{{.classmates = {}}};
  auto& feed = corner.stage.The<game::MessageManager>();
  const std::vector<std::string> none;
  feed.SendMessageToChat("one");
  corner.stage.Wait(1);
  feed.SendMessageToChat("two");
  feed.SendMessageToChat("three");
  corner.stage.Wait(1.5);
  EXPECT_EQ(Feed(corner), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(corner.stage.The<Canvas>().Owner().FindBelow("MessageFeed")->Children().size(), 3);
  corner.stage.Wait(0.6);
  EXPECT_EQ(Feed(corner), (std::vector<std::string>{"two", "three"}));
  corner.stage.Wait(1);
  EXPECT_EQ(Feed(corner), none);

  // Time that stands still holds the lines up; M calls out a test line.
  game::ConfigGame::GlobalTimeScale = 0;
  corner.stage.TapKey("M");
  corner.stage.Wait(5);
  EXPECT_EQ(Feed(corner), std::vector<std::string>{"Yes!"});
  game::ConfigGame::GlobalTimeScale = 1;
  corner.stage.Wait(3.2);
  EXPECT_EQ(Feed(corner), none);
}

// What the students and the senpai call out reads in the player's language, and the longest lines fit the
// feed on the smallest screen and on a small phone.
struct FeedLine {
  const char* locale;
  const char* despair;
};
constexpr FeedLine kFeedLines[] = {
    {"en", "Senpai will never love me."}, {"de", "Senpai wird mich niemals lieben."},
    {"fr", "Senpai ne m'aimera jamais."}, {"es", "Senpai nunca me querrá."},
    {"it", "Senpai non mi amerà mai."},   {"pt-BR", "O Senpai nunca vai me amar."}};
constexpr const char* kLongestCalls[] = {"Is that a body?! I need to get out of here!",
                                         "Did you hurt someone? Stay away from me!",
                                         "You killed a student? Stay away from me!"};

class FeedInEachLanguage : public testing::TestWithParam<FeedLine> {};

TEST_P(FeedInEachLanguage, ReadsInThePlayersLanguageAndFits) {
  for (const playtest::Hands hands : {playtest::Hands::kKeyboardAndMouse, playtest::Hands::kTouch}) {
    playtest::Driver driver(
        {.scene = "School", .locale = GetParam().locale, .width = 960, .height = 540, .hands = hands});
    auto& feed = driver.The<game::MessageManager>();
    for (const char* call : kLongestCalls) feed.SendMessageToChat(call);
    feed.SendMessageToChat(GameOver::kDespair);
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Shows(GetParam().despair));
    EXPECT_TRUE(driver.Overflow().empty()) << testing::PrintToString(driver.Overflow());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FeedInEachLanguage, testing::ValuesIn(kFeedLines), [](const auto& info) {
  std::string name = info.param.locale;
  std::erase(name, '-');
  return name;
});

// Metres and degrees: near enough and central enough in the picture for a face to be read.
constexpr float kCloseUp = 3;
constexpr float kOffCentre = 20;
constexpr float kChestHeight = 1.1f;

// Frame by frame until the menu comes up, the one whom the scene is about, first him and then her, fills the
// picture, even as it turns from one to the other; and nothing of the school's display is left over it.
void WatchTheGameOver(playtest::Driver& driver, const Object& senpai) {
  const GameOver& over = driver.The<GameOver>();
  const Object& eye = Camera::Main(driver.GetScene())->Owner();
  driver.Frame();
  const double menuBy = driver.Now() + 12;
  while (!over._gameOverMenu->IsActive() && driver.Now() < menuBy) {
    const Object& onStage = over.inPlayer ? driver.Player() : senpai;
    const Vec3 toThem = onStage.Position() + Vec3{0, kChestHeight, 0} - eye.Position();
    const float degrees = glm::degrees(std::acos(glm::dot(Normalized(toThem), eye.Forward())));
    EXPECT_LE(glm::length(toThem), kCloseUp) << "at " << driver.Now() << (over.inPlayer ? " her" : " him");
    EXPECT_LE(degrees, kOffCentre) << "at " << driver.Now() << (over.inPlayer ? " her" : " him");
    EXPECT_FALSE(driver.Shows("Keep out of sight")) << "at " << driver.Now();
    driver.Frame();
  }
  EXPECT_FALSE(driver.Shows("Keep out of sight"));
}

}  // namespace

// In the real school, by real input: she leads a classmate out of the ring of friends at the fountain and
// kills them a few steps before the senpai's eyes. He sees it, the day is over, and its replay starts the
// same morning afresh: everyone alive and in place, the weapon back where it lay, and nothing counted.
TEST(GameOverInTheSchool, TheSenpaiSeesAKillAndTheReplayStartsACleanDay) {
  playtest::Driver driver{{.scene = "School"}};
  driver.Wait(20);
  const Object& senpai = driver.Find("Haruto");
  support::TakeWeapon(driver, "Chainsaw");
  // Before him, too far off for her to be shy of him and put the saw away.
  const Vec3 beforeHim = senpai.Position() + senpai.Forward() * 6.5f;
  auto& victim = support::NearestClassmate(driver, senpai.Position());
  const std::string victimName = victim._name;
  support::LeadAway(driver, victim, beforeHim);
  driver.TapKey("2");
  driver.GoTo(victimName, 0.85f);
  ASSERT_TRUE(support::HoldKill(driver)) << "he stands too close: she put the saw away";
  auto& over = driver.The<GameOver>();
  ASSERT_TRUE(driver.WaitUntil([&] { return over.isGameOver; }, 3)) << "he saw nothing";
  EXPECT_TRUE(driver.WaitForText("You killed a student? Stay away from me!", 1));
  WatchTheGameOver(driver, senpai);

  auto& loader = driver.GetEngine().Use<SceneLoader>();
  const int loads = loader.LoadCount();
  ASSERT_TRUE(driver.WaitForText("Replay the day", 12));
  driver.Click("Replay the day");
  ASSERT_TRUE(driver.WaitUntil([&] { return loader.LoadCount() > loads; }, 2));
  driver.Wait(0.5);
  EXPECT_EQ(driver.SceneName(), "School");
  EXPECT_FALSE(driver.The<GameOver>().isGameOver);
  for (const game::NpcMain* student : driver.GetScene().FindAll<game::NpcMain>()) {
    EXPECT_FALSE(student->IsDead()) << student->_name;
    EXPECT_FALSE(student->_goAway) << student->_name;
  }
  EXPECT_FALSE(driver.Find(victimName).Require<game::KillScriptSolo>().isDead);
  EXPECT_FALSE(driver.Find("Chainsaw").Require<game::Weapon>().isTake) << "back where it lay";
  EXPECT_TRUE(game::WeaponInventory::_weapons.empty());
  EXPECT_FALSE(game::WeaponInventory::isArmed);
  EXPECT_EQ(game::ConfigGame::KillCountInGame, 0);
  EXPECT_EQ(game::PoliceSchool::RovizTotalKill, 0);
  EXPECT_EQ(game::BloodManager::_blood, 0);
  EXPECT_FALSE(game::ConfigGame::isInteracting);
  EXPECT_FALSE(game::ConfigGame::isKilling);
  EXPECT_EQ(game::DayCycle::CurrentTime, game::phase::kBeforeClass);
  EXPECT_LT(Distance(driver.Player().Position(), content::spots::kPlayerStart.position), 0.1f);
  // And she can play it: she walks away from the gate.
  driver.GoTo("Desk");
}
