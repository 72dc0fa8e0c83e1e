// The school gives way to the finale, played: once every student who started the day but the senpai has
// died by her hand, the screen goes black and the finale follows.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "game/chapters/Finale.h"
#include "game/customisation/FemaleSenpai.h"
#include "game/frame/MainMenu.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"

namespace {

using namespace engine;
using game::Finale;

// Out on the open yard; each body is left where it falls, a step further along.
constexpr Vec3 kFirstKill{14, 0, 2};
constexpr Vec3 kNextKill{0, 0, 1.2f};

// The names of the students at school today who are not the senpai.
std::vector<std::string> Classmates(playtest::Driver& driver) {
  std::vector<std::string> names;
  for (const game::NpcMain* student : driver.GetScene().FindAll<game::NpcMain>()) {
    if (!student->Get<game::Senpai>()) names.push_back(student->_name);
  }
  return names;
}

TEST(FinaleInSchool, AllButTheSenpaiKilledByHerHandBringTheFinale) {
  playtest::Driver driver({.scene = "School"});
  const std::vector<std::string> names = Classmates(driver);
  ASSERT_GT(names.size(), 2u);
  EXPECT_EQ(Finale::TotalStudent, static_cast<int>(names.size()) + 1) << "the senpai is counted too";

  Vec3 at = kFirstKill;
  for (std::size_t killed = 0; killed + 1 < names.size(); ++killed, at += kNextKill) {
    support::KillAt(driver, names[killed], at);
  }
  EXPECT_EQ(driver.SceneName(), "School") << "one classmate is still alive";
  support::KillAt(driver, names.back(), at);
  EXPECT_TRUE(driver.GetScene().Find<Finale>()->BlackScreen->IsActive());
  EXPECT_TRUE(driver.WaitForScene("KillThemAllFinal", 2.5));
}

// The counts last for the run of the game: a second visit counts its students again on top of the first,
// and the kills of the first still count, so the finale asks for more the more often she comes.
TEST(FinaleInSchool, EveryVisitAddsItsStudentsAndEveryKillCounts) {
  playtest::Driver driver({.scene = "School"});
  const int students = Finale::TotalStudent;
  ASSERT_GT(students, 2);
  support::KillAt(driver, Classmates(driver).front(), kFirstKill);
  ASSERT_EQ(Finale::TotalDead, 1);
  driver.GetEngine().Use<SceneLoader>().Load("School");
  ASSERT_TRUE(driver.WaitForScene("School"));
  driver.Wait(0.2);
  EXPECT_EQ(Finale::TotalStudent, 2 * students);
  EXPECT_EQ(Finale::TotalDead, 1);
  EXPECT_FALSE(driver.GetScene().Find<Finale>()->KillThemAll);
}

// In the custom mode the senpai may be the girl: the finale waits on her, who is really there, and not on
// the boy who stays at home. While she is on her way out, the last kill brings no finale.
TEST(FinaleInSchool, InCustomModeItWaitsOnTheSenpaiWhoIsThere) {
  for (const bool girl : {false, true}) {
    SCOPED_TRACE(girl);
    playtest::Driver driver({.scene = "School", .chapter = game::MainMenu::kCustomMode});
    // As the editor leaves it, for the school that follows.
    game::FemaleSenpai::isFemaleSenpai = girl;
    driver.GetEngine().Use<SceneLoader>().Load("School");
    ASSERT_TRUE(driver.WaitForScene("School"));
    driver.Wait(0.2);
    auto& finale = *driver.GetScene().Find<Finale>();
    ASSERT_TRUE(finale.Senpai);
    EXPECT_TRUE(finale.Senpai->IsActive()) << "the finale follows a senpai who is not at school";
    EXPECT_EQ(finale.Senpai->Name(), girl ? "Haruka" : "Haruto");

    for (game::NpcMain* student : driver.GetScene().FindAll<game::NpcMain>()) {
      if (student->Get<game::Senpai>()) student->_goAway = true;
    }
    Finale::TotalDead = Finale::TotalStudent - 1;
    driver.Wait(0.2);
    EXPECT_FALSE(finale.BlackScreen->IsActive()) << "the finale came while the senpai was leaving";
  }
  game::FemaleSenpai::isFemaleSenpai = false;
  game::MainMenu::Chapter = 0;
}

}  // namespace
