// A whole day by real input, with each of the player's hands: launch, the warning, the menu, free roam, her
// uniform, the morning city and the flowers, the train, both classes, the gate, the evening city and home.
#include <gtest/gtest.h>

#include "engine/storage/SavedValues.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GoToHome.h"
#include "game/frame/MainMenu.h"
#include "support/Hands.h"
#include "support/TempDir.h"

namespace {

using playtest::Driver;
using playtest::Hands;

class WholeDay : public testing::TestWithParam<Hands> {
 protected:
  void Click(std::initializer_list<const char*> labels) {
    for (const char* label : labels) {
      driver.Click(label);
      driver.Wait(0.3);
    }
  }

  // Holds "Interact" where she stands until the condition holds.
  bool HoldInteractUntil(const std::function<bool()>& condition, double seconds) {
    driver.Action("Interact", true);
    const bool held = driver.WaitUntil(condition, seconds);
    driver.Action("Interact", false);
    driver.Frame();
    return held;
  }

  bool InPhase(std::string_view phase) { return game::DayCycle::CurrentTime == phase; }

  support::TempDir folder;
  Driver driver{{.dataDir = folder.Path(), .hands = GetParam()}};
};

TEST_P(WholeDay, FromLaunchToSchoolAndHomeAgain) {
  ASSERT_EQ(driver.SceneName(), "StartScreen");
  if (GetParam() != Hands::kTouch) Click({"Continue"});
  Click({"I understand"});
  ASSERT_TRUE(driver.WaitForScene("MainMenu"));

  Click({"Play", "Free Roam"});
  ASSERT_TRUE(driver.WaitForScene("ChooseSchoolwears"));
  EXPECT_EQ(game::MainMenu::Chapter, game::MainMenu::kFreeRoam);
  Click({"To school"});
  ASSERT_TRUE(driver.WaitForScene("DEMO JAPAN"));

  // The morning commute, with the flowers bought on the way.
  driver.GoTo("Shop");
  ASSERT_TRUE(HoldInteractUntil([&] { return driver.Shows("Umikaze Corner Shop"); }, 2));
  Click({"Flowers"});
  EXPECT_EQ(driver.GetEngine().Use<engine::SavedValues>().GetInt("Flowers"), 1);
  driver.GoTo("Train");
  ASSERT_TRUE(driver.WaitForScene("School", 20));

  // The gate says nothing in the morning.
  ASSERT_TRUE(InPhase("Before Class"));
  driver.GoTo("Exit");
  EXPECT_FALSE(driver.Shows("Go home"));

  // Both classes at her desk.
  driver.GoTo("Desk");
  // An ad comes up as she stands from each.
  ASSERT_TRUE(HoldInteractUntil([&] { return InPhase("Lunch Time"); }, 3));
  driver.CloseAd();
  driver.Wait(3.5);
  ASSERT_TRUE(HoldInteractUntil([&] { return InPhase("After School"); }, 3));
  driver.CloseAd();
  driver.Wait(3.5);

  // Home through the evening city: the gate now tells her how.
  driver.GoTo("Exit");
  EXPECT_TRUE(driver.Shows("Go home"));
  ASSERT_TRUE(HoldInteractUntil([&] { return driver.SceneName() == "DEMO JAPAN"; }, 3));
  EXPECT_TRUE(game::GoToHome::GoHome);
  driver.GoTo("Home");
  ASSERT_TRUE(driver.WaitForScene("MainMenu", 5));
  EXPECT_FALSE(game::GoToHome::GoHome);
}

INSTANTIATE_TEST_SUITE_P(EveryHand, WholeDay, testing::ValuesIn(support::kAllHands), support::TestNameOf);

}  // namespace
