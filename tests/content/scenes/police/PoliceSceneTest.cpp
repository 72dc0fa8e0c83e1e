// What the police find is told one tableau at a time, and blood on her alone decides between the arrest and
// the way home.
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/SceneLoader.h"
#include "game/frame/GoToHome.h"
#include "game/murder/PoliceManager.h"
#include "game/murder/PoliceSchool.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using game::PoliceManager;
using game::PoliceSchool;

struct Evidence {
  bool blood;
  int inSchool;
  int inWater;
};

// A moment of the scene: the tableau on show, the line under it, and which panel has come up.
struct Moment {
  // Seconds since the fixture was built. Moments are listed in rising order, since the test can
  // only wait forward.
  double at;
  PoliceManager::Tableau tableau;
  std::string line;
  bool refusing = false;
};

struct Case {
  std::string name;
  Evidence evidence;
  std::vector<Moment> moments;
  // Seconds into the scene at which the last panel is up: the arrest's, or the one with the way home.
  double verdict;
  bool arrested;
};

const std::string kArrival = "The police have arrived";
const std::string kNoWeapon = "The police did not find any murder weapon";
const std::string kFingerprints = "Police discovered Roviz's fingerprints";
const std::string kArrest = "Roviz has been arrested";

// Each tableau before the verdict holds for five seconds, so a sample at 5.1 falls just after the
// first change and one at 4.9 just before it. A count of zero or less leaves its tableau out: with
// -1 in the school and 1 in the water, the vanished students follow the arrival at 5, the
// fingerprints come at 10 and the arrest at 15. Blood swaps the missing weapon for the
// fingerprints and adds the arrest.
const Case kCases[] = {
    {"CleanWithNothingFound",
     {false, 0, 0},
     {{2, PoliceManager::kArrival, kArrival}, {5.1, PoliceManager::kNoWeapon, kNoWeapon}},
     5,
     false},
    {"BloodyWithBodiesEverywhere",
     {true, 2, 1},
     {{4.9, PoliceManager::kArrival, kArrival},
      {5.1, PoliceManager::kBodiesFound, "Police discover 2 bodies scattered around the school"},
      {10.1, PoliceManager::kStudentsVanished, "1 students have vanished without a trace"},
      {15.1, PoliceManager::kFingerprints, kFingerprints, true},
      {18.1, PoliceManager::kFingerprints, kFingerprints},
      {20.1, PoliceManager::kArrest, kArrest}},
     20,
     true},
    {"CleanWithBodiesEverywhere",
     {false, 3, 2},
     {{5.1, PoliceManager::kBodiesFound, "Police discover 3 bodies scattered around the school"},
      {10.1, PoliceManager::kStudentsVanished, "2 students have vanished without a trace"},
      {15.1, PoliceManager::kNoWeapon, kNoWeapon}},
     15,
     false},
    // A body that no weapon made, gone into the sea, leaves the count of those in the school below nothing.
    {"BloodyWithOnlyTheSeaToShow",
     {true, -1, 1},
     {{5.1, PoliceManager::kStudentsVanished, "1 students have vanished without a trace"},
      {10.1, PoliceManager::kFingerprints, kFingerprints, true},
      {15.1, PoliceManager::kArrest, kArrest}},
     15,
     true},
};

class PoliceScene : public testing::TestWithParam<Case> {
 protected:
  // The driver starts the scene first and the evidence is written afterwards, before the test body
  // waits, so it is in place well ahead of the first change at five seconds.
  PoliceScene() : driver({.scene = "PoliceScene"}) {
    const Evidence& evidence = GetParam().evidence;
    PoliceSchool::PlayerWithBlood = evidence.blood;
    PoliceSchool::bodiesInSchool = evidence.inSchool;
    PoliceSchool::BodiesInWater = evidence.inWater;
  }

  PoliceManager& Manager() { return driver.The<PoliceManager>(); }

  // Gives the index of the single active tableau. None and more than one both come back as
  // nullopt, which equals no expected tableau, so an overlap fails the test just as a blank does.
  std::optional<int> TableauShown() {
    std::optional<int> shown;
    for (int tableau = 0; tableau < PoliceManager::kTableauCount; ++tableau) {
      if (!Manager().Scenes[tableau]->IsActiveSelf()) continue;
      if (shown) return std::nullopt;
      shown = tableau;
    }
    return shown;
  }

  // Waits only for what is left, so that small overruns do not add up: after a moment at 2, a
  // moment at 5.1 waits about 3.1 seconds.
  void WaitUntilSecond(double at) { driver.Wait(at - (driver.Now() - start)); }

  playtest::Driver driver;
  // Declared after the driver because members are initialised in order of declaration and this one
  // reads the driver's clock.
  double start = driver.Now();
};

TEST_P(PoliceScene, TellsTheFindingsInTurnAndGivesTheVerdict) {
  const Case& run = GetParam();
  for (const Moment& moment : run.moments) {
    SCOPED_TRACE(moment.at);
    WaitUntilSecond(moment.at);
    EXPECT_EQ(TableauShown(), moment.tableau);
    EXPECT_TRUE(driver.Shows(moment.line));
    const Ref<Object>& roviz = Manager().Player;
    // The animator is asked only while Roviz is active; an inactive Roviz counts as not refusing.
    const bool refusing = roviz->IsActive() && roviz->Require<Animator>().GetBool("Refuse");
    EXPECT_EQ(refusing, moment.refusing);
  }

  WaitUntilSecond(run.verdict + 0.1);
  EXPECT_EQ(Manager().GameOverScreen->IsActive(), run.arrested);
  EXPECT_EQ(Manager().ContinueScreen->IsActive(), !run.arrested);
  EXPECT_TRUE(Manager().Player->IsActive());
  EXPECT_EQ(Manager().Player->Require<Animator>().GetBool(run.arrested ? "Down" : "Wink"), true);
  EXPECT_EQ(driver.Shows("Continue"), !run.arrested);

  // The scene stays on its last panel until she chooses.
  driver.Wait(10);
  EXPECT_EQ(driver.SceneName(), "PoliceScene");
  EXPECT_EQ(Manager().GameOverScreen->IsActive(), run.arrested);
}

INSTANTIATE_TEST_SUITE_P(Evidence, PoliceScene, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

class PoliceSceneButtons : public testing::Test {
 protected:
  PoliceSceneButtons() : driver({.scene = "PoliceScene"}) {}
  playtest::Driver driver;
};

TEST_F(PoliceSceneButtons, AClearedPlayerGoesHomeByTheEveningCity) {
  // With nothing found the verdict comes at five seconds, so six leave one to spare.
  ASSERT_TRUE(driver.WaitForText("Continue", 6));
  driver.Click("Continue");
  driver.Frame();
  EXPECT_TRUE(game::GoToHome::GoHome);
  // The flag is checked in any build, the city only where its scene is registered.
  if (driver.GetEngine().Use<SceneLoader>().Knows("DEMO JAPAN")) {
    EXPECT_EQ(driver.SceneName(), "DEMO JAPAN");
  }
}

TEST_F(PoliceSceneButtons, EitherPanelLeadsToTheMainMenu) {
  ASSERT_TRUE(driver.WaitForText("Main menu", 6));
  driver.Click("Main menu");
  EXPECT_TRUE(driver.WaitForScene("MainMenu", 1));
  EXPECT_FALSE(game::GoToHome::GoHome);
}

}  // namespace
