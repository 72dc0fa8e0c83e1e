// Arisu's lunch, played in the school: she reads in the library's corner, and while she is there the
// player can push the loose racks onto her. An accident pays like a death but leaves no blood, no count
// for the finale and no police at the next class, and the afternoon class then leads to her ending.
#include <gtest/gtest.h>

#include "content/campus/Spots.h"
#include "engine/locale/Localization.h"
#include "game/chapters/ArisuScript.h"
#include "game/chapters/Finale.h"
#include "game/frame/DayCycle.h"
#include "game/frame/MainMenu.h"
#include "game/frame/PlayerDesk.h"
#include "game/frame/Store.h"
#include "game/frame/YenCurrency.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/UniversalInteract.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"

namespace {

using namespace engine;
using game::ArisuScript;

// The far end of the boardwalk, where nobody comes in the morning to see.
constexpr Vec3 kQuietEdge{38.9f, 0, 25};
// Across the library from her corner, and out of its volume.
constexpr Vec3 kByTheShelves{4, 0, -1};

class ArisuLibrary : public testing::Test {
 protected:
  ArisuLibrary() : driver({.scene = "School", .chapter = game::MainMenu::kArisuChapter}) {}
  ~ArisuLibrary() override { game::MainMenu::Chapter = 0; }

  void SitThroughAClass(std::string_view next) {
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitUntil([&] { return game::DayCycle::CurrentTime == next; }, 3)) << next;
    // She stands up to an ad, which holds the school still until it is closed.
    driver.CloseAd();
  }

  bool PushOffered() { return driver.Find("Racks").Require<game::UniversalInteract>().IsEnabled(); }

  playtest::Driver driver;
};

TEST_F(ArisuLibrary, TheRacksFallOnceOnHerOnlyWhileSheReadsAndHerEndingFollowsTheAfternoonClass) {
  Object& arisu = driver.Find("Arisu");
  driver.GoTo("Racks");
  driver.Hold("Interact", 0.5);
  EXPECT_FALSE(PushOffered());
  EXPECT_EQ(ArisuScript::currentPhase, 0);

  SitThroughAClass(game::phase::kLunchTime);
  ASSERT_TRUE(driver.WaitUntil([] { return ArisuScript::currentPhase == 2; }, 60))
      << "she never got to the library";
  EXPECT_TRUE(PushOffered());
  // Out of the corner, the racks cannot reach her, but she has been there.
  driver.Place("Arisu", kByTheShelves);
  driver.Wait(0.3);
  EXPECT_FALSE(PushOffered());
  EXPECT_EQ(ArisuScript::currentPhase, 2);
  driver.Place("Arisu", content::spots::kLibraryWaypoint);
  ASSERT_TRUE(driver.WaitUntil([&] { return PushOffered(); }, 1));

  const int yen = game::YenCurrency::_currentYen;
  const int emeralds = game::Store::EmeraldQuantity;
  const int dead = game::Finale::TotalDead;
  driver.GoTo("Racks");
  driver.Hold("Interact", 0.6);
  ASSERT_TRUE(driver.WaitUntil([] { return ArisuScript::currentPhase == 3; }, 1));
  EXPECT_TRUE(arisu.Require<game::KillScriptSolo>().isDead);
  EXPECT_EQ(game::YenCurrency::_currentYen, yen + 50) << "one accident, paid once";
  EXPECT_EQ(game::Store::EmeraldQuantity, emeralds + 1);
  EXPECT_EQ(game::Finale::TotalDead, dead);
  EXPECT_EQ(game::BloodManager::_blood, 0);
  EXPECT_LT(glm::length(Flat(arisu.Position() - content::spots::kArisuRestingPlace)), 0.1f);
  EXPECT_TRUE(driver.The<game::PlayerDesk>().PoliceNotAvailable);
  EXPECT_FALSE(PushOffered());

  SitThroughAClass(game::phase::kAfterSchool);
  ASSERT_TRUE(driver.WaitUntil([&] { return driver.SceneName() == "ArisuEnding"; }, 15));
}

// After the accident there is no body to hide: the banner that her death brings up and the hint line both
// send her to the afternoon class, in every language.
TEST(ArisuAccident, TheBannerAndTheHintBothSendHerToClass) {
  for (const char* locale : {"en", "de", "it"}) {
    SCOPED_TRACE(locale);
    playtest::Driver driver({.scene = "School", .chapter = game::MainMenu::kArisuChapter, .locale = locale});
    auto& texts = driver.GetEngine().Use<Localization>();
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::Is(game::phase::kLunchTime); }, 3));
    driver.CloseAd();
    ASSERT_TRUE(driver.WaitUntil([] { return ArisuScript::currentPhase == 2; }, 60));
    driver.GoTo("Racks");
    driver.Hold("Interact", 0.6);
    ASSERT_TRUE(driver.WaitUntil([] { return ArisuScript::currentPhase == 3; }, 1));
    driver.Wait(0.2);
    EXPECT_TRUE(driver.Shows(texts.Get("Objectives", "Arisu.Accident")));
    EXPECT_FALSE(driver.Shows(texts.Get("Objectives", "Arisu.1"))) << "the banner sends her to the sea";
    EXPECT_TRUE(driver.Shows("Only an accident. Sit through the afternoon class."));
    game::MainMenu::Chapter = 0;
  }
}

TEST_F(ArisuLibrary, KilledByHandAwayFromTheLibrarySheHasNoEnding) {
  support::KillAt(driver, "Arisu", kQuietEdge);
  if (game::BloodManager::_blood > 0) support::Wash(driver);
  SitThroughAClass(game::phase::kLunchTime);
  driver.Wait(7);
  SitThroughAClass(game::phase::kAfterSchool);
  driver.Wait(3);
  EXPECT_NE(ArisuScript::currentPhase, 3);
  EXPECT_FALSE(PushOffered());
  EXPECT_EQ(driver.SceneName(), "School");
}

// Killed by hand while she reads, she is a body in the library: the racks have no one left to fall on, so an
// accident is neither offered nor paid for, and her ending does not follow.
TEST_F(ArisuLibrary, KilledByHandWhileSheReadsTheRacksHaveNoOneToFallOn) {
  SitThroughAClass(game::phase::kLunchTime);
  ASSERT_TRUE(driver.WaitUntil([] { return ArisuScript::currentPhase == 2; }, 60))
      << "she never got to the library";
  support::KillAt(driver, "Arisu", content::spots::kLibraryWaypoint);
  driver.Wait(0.3);
  EXPECT_FALSE(PushOffered());
  const int yen = game::YenCurrency::_currentYen;
  driver.GoTo("Racks");
  driver.Hold("Interact", 0.6);
  driver.Wait(0.5);
  EXPECT_EQ(game::YenCurrency::_currentYen, yen);
  EXPECT_EQ(ArisuScript::currentPhase, 2);
}

}  // namespace
