// The chapter's banner follows her through the day: the rival to stop, her body to hide in the sea, the rest
// of the day to get through, and home. Every stage fits the banner in every language.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "game/frame/ChapterManager.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GameOver.h"
#include "game/frame/MainMenu.h"
#include "game/murder/BloodManager.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/WeaponInventory.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"
#include "support/Bodies.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using game::ChapterManager;

// The far end of the boardwalk, where nobody comes in the morning to see.
constexpr Vec3 kQuietEdge{38.9f, 0, 25};

class Objective : public testing::Test {
 protected:
  explicit Objective(int chapter = game::MainMenu::kSakuraChapter)
      : driver({.scene = "School", .chapter = chapter}) {}

  std::string Banner() {
    const Object& banner = *driver.The<ChapterManager>()._rivalObjective;
    return banner.IsActive() ? banner.Child(1).Require<Label>().Text() : "";
  }

  void ThrowInTheSea(const Object& body) {
    support::StandByBody(driver, body);
    support::Lift(driver);
    driver.Tap("A");
    ASSERT_TRUE(driver.WaitUntil([] { return game::PoliceSchool::BodiesInWater == 1; }, 2.5));
  }

  // Clean, so that no one takes fright at her on the way, she sits through a class.
  void SitThroughAClass() {
    if (game::BloodManager::_blood > 0) support::Wash(driver);
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    // An ad comes up as she stands, and the desk rests once it is closed.
    driver.CloseAd();
    driver.Wait(3.1);
  }

  ~Objective() override { game::MainMenu::Chapter = 0; }

  support::ClearsTheNotice clears;
  playtest::Driver driver;
};

TEST_F(Objective, TheBannerFollowsTheRivalToTheSeaAndThroughTheDay) {
  EXPECT_EQ(Banner(), "Sakura will confess to Senpai today. Stop her.");
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kBegun);
  EXPECT_TRUE(driver.Find("Sakura").IsActive());

  const Ref<Object> sakura = support::KillAt(driver, "Sakura", kQuietEdge);
  EXPECT_EQ(Banner(), "Sakura is gone. Now give her to the sea.");
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kRivalDead);

  ThrowInTheSea(*sakura);
  EXPECT_EQ(Banner(), "The sea keeps secrets. Get through the day.");

  SitThroughAClass();
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kBodyInSea) << "lunch is not the end of the day";
  SitThroughAClass();
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kDayDone);
  EXPECT_EQ(Banner(), "Senpai is yours alone. Time to go home.");
}

TEST_F(Objective, ThrownInAfterSchoolTheDayIsDoneAtOnce) {
  SitThroughAClass();
  SitThroughAClass();
  const Ref<Object> sakura = support::KillAt(driver, "Sakura", kQuietEdge);
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kRivalDead);
  ThrowInTheSea(*sakura);
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kDayDone);
  EXPECT_EQ(Banner(), "Senpai is yours alone. Time to go home.");
}

// Before class Sakura walks alone through the west garden on her way to the fountain. She takes the chainsaw
// from the shed beside it, waits on the path, kills her there unseen, carries her along the north fence to
// the boardwalk and gives her to the sea, and then sits through the rest of the day.
TEST_F(Objective, SheWaitsForTheRivalOnHerWayAndTheBannerGoesFromTheKillToTheEndOfTheDay) {
  // On Sakura's path between the west alley and the garden, out of sight of the fountain.
  const Vec3 ambush{-31.7f, 0, 17.5f};
  // Behind the gym, out of sight of the fountain and the gym door, to the boardwalk's north end.
  const Vec3 kNorthFence[] = {{-24, 0, 31.5f}, {6, 0, 31.5f}, {34, 0, 31.5f}, {38.9f, 0, 28}};
  const Object& sakura = driver.Find("Sakura");

  driver.RunTo("Chainsaw", 0.3f);
  support::TakeWeapon(driver, "Chainsaw");
  driver.TapKey("2");
  driver.GoTo(ambush, 0.3f);
  ASSERT_LT(sakura.Position().z, ambush.z - 2) << "she has not gone by yet";
  ASSERT_TRUE(
      driver.WaitUntil([&] { return Distance(sakura.Position(), driver.Player().Position()) < 2.5f; }, 30));
  driver.GoTo("Sakura", 0.9f);
  ASSERT_TRUE(support::HoldKill(driver));
  ASSERT_TRUE(driver.WaitUntil([] { return !game::ConfigGame::isInteracting; }, 6));
  driver.TapKey("1");
  EXPECT_EQ(Banner(), "Sakura is gone. Now give her to the sea.");
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kRivalDead);
  support::ExpectUnseen(driver);

  driver.Wait(2);
  driver.GoTo(support::HipsOf(sakura), 0.45f);
  support::Lift(driver);
  for (const Vec3& by : kNorthFence) driver.GoTo(by, 1);
  driver.Hold("A", 0.1);
  ASSERT_TRUE(driver.WaitUntil([] { return game::PoliceSchool::BodiesInWater == 1; }, 4));
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kBodyInSea);
  EXPECT_EQ(Banner(), "The sea keeps secrets. Get through the day.");
  support::ExpectUnseen(driver);

  SitThroughAClass();
  SitThroughAClass();
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kDayDone);
  EXPECT_EQ(Banner(), "Senpai is yours alone. Time to go home.");
  EXPECT_EQ(driver.SceneName(), "School") << "no one called the police";
}

// Once Sakura has joined the senpai's friends by the fountain, she stands at his side: walking up to her, she
// comes too near him to keep a weapon in her hand, and "Kill" does nothing.
TEST_F(Objective, AtTheSenpaisSideTheRivalCannotBeKilled) {
  driver.RunTo("Chainsaw", 0.3f);
  support::TakeWeapon(driver, "Chainsaw");
  driver.TapKey("2");
  ASSERT_TRUE(game::WeaponInventory::isArmed);
  const Object& sakura = driver.Find("Sakura");
  const Object& senpai = driver.Find("Haruto");
  ASSERT_TRUE(driver.WaitUntil([&] { return Distance(sakura.Position(), senpai.Position()) < 2.5f; }, 60));
  driver.GoTo("Sakura", 0.9f);
  EXPECT_FALSE(game::WeaponInventory::isArmed) << "she put the saw away, shy of him";
  EXPECT_FALSE(support::HoldKill(driver));
  EXPECT_EQ(ChapterManager::currentStage, ChapterManager::kBegun);
}

// A rival keeps to her own day: asked to come along, she stays where she is.
TEST_F(Objective, TheRivalWillNotComeAlong) {
  auto& sakura = driver.Find("Sakura").Require<game::NpcMain>();
  auto& talk = sakura.Owner().Require<game::TalkNpc>();
  driver.RunTo("Sakura", 0.9f);
  driver.Action("Interact", true);
  const bool began = driver.WaitUntil([&] { return talk.isTalking; }, 1);
  driver.Action("Interact", false);
  ASSERT_TRUE(began);
  ASSERT_TRUE(driver.WaitUntil([&] { return talk.isChat; }, 8));
  driver.TapKey("D");
  ASSERT_TRUE(driver.WaitUntil([&] { return !talk.isTalking && !game::ConfigGame::isInteracting; }, 15));
  EXPECT_FALSE(sakura.isFollowPlayer);
  EXPECT_FALSE(game::ConfigGame::isNpcFollow);
  const Vec3 left = sakura.Owner().Position();
  driver.GoTo(left + Vec3{0, 0, -6}, 0.5f);
  driver.Wait(3);
  EXPECT_GT(Distance(sakura.Owner().Position(), driver.Player().Position()), 3) << "she went her own way";
}

class FreeRoam : public Objective {
 protected:
  FreeRoam() : Objective(game::MainMenu::kFreeRoam) {}
};

TEST_F(FreeRoam, HasNoRivalAndNoBanner) {
  EXPECT_EQ(Banner(), "");
  for (const char* rival : {"Sakura", "Dav", "Arisu", "Custom-chan"})
    EXPECT_FALSE(driver.Find(rival).IsActive());
  const Ref<Object> body = support::KillAt(driver, "Kaede", kQuietEdge);
  ThrowInTheSea(*body);
  EXPECT_EQ(Banner(), "");
}

// Each rival's words, and the ones they share, in every language, on the banner as the school shows it.
TEST(ObjectiveTexts, FitTheBannerInEveryLanguage) {
  for (const int chapter : {1, 2, 3, 4}) {
    for (const char* locale : {"en", "pt-BR", "es", "fr", "de", "it"}) {
      SCOPED_TRACE(std::string{locale} + " in chapter " + std::to_string(chapter));
      playtest::Driver driver({.scene = "School", .chapter = chapter, .locale = locale});
      auto& manager = driver.The<ChapterManager>();
      for (int stage = ChapterManager::kBegun; stage <= ChapterManager::kDayDone; ++stage) {
        manager.UpdateText(stage);
        driver.Frame();
        const std::string shown = manager._rivalObjective->Child(1).Require<Label>().Text();
        const std::string& entry = manager._textStages.at(static_cast<std::size_t>(stage)).Key();
        EXPECT_NE(shown, entry);
        if (std::string_view{locale} != "en") {
          EXPECT_NE(shown, driver.Use<Localization>().GetIn("en", "Objectives", entry)) << "translated";
        }
        EXPECT_TRUE(driver.Overflow().empty()) << shown;
      }
    }
  }
  game::MainMenu::Chapter = 0;
}

}  // namespace

namespace {

// The switch that ends the day as the senpai's discovery does: once however long it stays on, and never
// carried into the next school.
TEST_F(Objective, TheSenpaiDiscoverySwitchEndsTheDayOnceAndIsClearedByTheNextSchool) {
  auto& over = driver.The<game::GameOver>();
  ASSERT_FALSE(over.isGameOver);
  ChapterManager::GameOverFOV = true;
  driver.Wait(0.1);
  EXPECT_TRUE(over.isGameOver);
  EXPECT_TRUE(driver.The<ChapterManager>().OnceGameOver);

  playtest::Driver next{{.scene = "School", .chapter = game::MainMenu::kSakuraChapter}};
  EXPECT_FALSE(ChapterManager::GameOverFOV);
  next.Wait(0.5);
  EXPECT_FALSE(next.The<game::GameOver>().isGameOver);
}

}  // namespace
