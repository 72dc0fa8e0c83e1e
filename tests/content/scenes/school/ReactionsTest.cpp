// The students of the real school, seeing her armed: they remark on it and face her for a moment, but stay.
#include <gtest/gtest.h>

#include "game/murder/Weapon.h"
#include "game/students/NpcFov.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"

namespace {

using playtest::Driver;

// Seconds for the morning crowd to reach its chat spots.
constexpr double kToTheChatSpots = 25;
// A student looks around once a second.
constexpr double kOneLook = 1.5;
// A remark: facing her, and the pause before the next.
constexpr double kReactionSeconds = 3 + 5;

void TakeKnife(Driver& driver) {
  driver.GoTo("Knife", 0.3f);
  auto& knife = driver.Find("Knife").Require<game::Weapon>();
  driver.Action("Y", true);
  const bool taken = driver.WaitUntil([&] { return knife.isTake; }, 2);
  driver.Action("Y", false);
  ASSERT_TRUE(taken);
  driver.TapKey("2");
}

TEST(Reactions, AStudentWhoSeesHerArmedRemarksOnItAndAgainAfterCalmingDown) {
  Driver driver{{.scene = "School"}};
  driver.Wait(kToTheChatSpots);
  TakeKnife(driver);
  // Rina stands facing the path from the fountain; she comes up from in front of her.
  game::NpcMain& rina = driver.Find("Rina").Require<game::NpcMain>();
  auto& eyes = rina.Owner().Require<game::NpcFov>();
  driver.GoTo("Rina", 3);
  ASSERT_TRUE(driver.WaitUntil([&] { return eyes.canSeePlayer; }, kOneLook));
  EXPECT_TRUE(driver.WaitForText("Why are you carrying that weapon?", kOneLook));
  EXPECT_TRUE(eyes.ReactTimeDelay);
  EXPECT_FALSE(rina._goAway) << "a weapon alone frightens nobody away";

  // She faces her for three seconds, calms down over five more, and says it again while the knife is still
  // in view.
  EXPECT_TRUE(driver.WaitUntil([&] { return !eyes.ReactTimeDelay; }, kReactionSeconds + kOneLook));
  EXPECT_TRUE(driver.WaitUntil([&] { return eyes.ReactTimeDelay; }, kOneLook));
  EXPECT_TRUE(driver.Shows("Why are you carrying that weapon?"));
  EXPECT_FALSE(rina._goAway);
}

}  // namespace
