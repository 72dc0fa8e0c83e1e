// Her locker and the clothes that she earns, played in the real school: each objective gives one notice
// and opens its outfit; a locked outfit keeps the locker open until she picks one that she has.
#include <gtest/gtest.h>

#include "engine/storage/SavedValues.h"
#include "game/customisation/NoticePush.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/customisation/PlayerLocker.h"
#include "game/frame/ConfigGame.h"
#include "playtest/Driver.h"
#include "playtest/State.h"

namespace {

using namespace engine;
using game::ObjectiveClothes;
using playtest::Driver;

constexpr double kSettle = 0.3;
// Longer than the second in which a press on the locker is not taken again.
constexpr double kPastLockOut = 1.1;
// Longer than the notice stays on the screen.
constexpr double kPastNotice = 4.5;
constexpr const char* kNotice = "New clothes available in your locker";

class Lockers : public testing::Test {
 protected:
  Lockers() : driver({.scene = "School"}) {
    for (bool* flag : kFlags) *flag = false;
    game::ConfigGame::KillCountInGame = 0;
    driver.Wait(kSettle);
  }
  ~Lockers() override {
    for (bool* flag : kFlags) *flag = false;
    game::ConfigGame::KillCountInGame = 0;
  }

  game::PlayerLocker& Locker() { return driver.Find("OutfitLocker").Require<game::PlayerLocker>(); }
  bool Frozen() { return playtest::StateOf(driver)["player"]["frozen"].get<bool>(); }

  void OpenLocker() {
    driver.GoTo("Locker");
    driver.TapKey("E");
    driver.Wait(kPastLockOut);
    ASSERT_TRUE(Locker().isCustom);
  }

  void Step(const char* key, int times) {
    for (int time = 0; time < times; ++time) {
      driver.TapKey(key);
      driver.Wait(kSettle);
    }
  }

  static constexpr bool* kFlags[] = {&ObjectiveClothes::TreeKillAchievement,
                                     &ObjectiveClothes::DragBodyAchievement,
                                     &ObjectiveClothes::WalkAroundSchool, &ObjectiveClothes::ThrowBodyInSea,
                                     &ObjectiveClothes::KillAllStudents};
  Driver driver;
};

TEST_F(Lockers, ALockedOutfitKeepsHerAtTheLockerUntilSheChoosesOneSheHas) {
  OpenLocker();
  EXPECT_TRUE(Frozen());
  Step("Right", 2);
  EXPECT_EQ(Locker().ClothesInt, 2);
  EXPECT_TRUE(Locker().Locked);
  EXPECT_TRUE(Locker()._clothes.back()->IsActive()) << "no stand-in for the locked outfit";
  EXPECT_TRUE(Locker()._lockedIcon->IsActive());
  driver.TapKey("E");
  driver.Wait(kPastLockOut);
  EXPECT_TRUE(Locker().isCustom) << "she left in an outfit that she has not earned";

  Step("Left", 2);
  EXPECT_EQ(Locker().ClothesInt, 0);
  Step("Left", 1);
  EXPECT_EQ(Locker().ClothesInt, 6) << "previous from the first wraps to the last that can be chosen";
  Step("Right", 1);
  // Two presses within the second count as one: the second would open it again.
  driver.TapKey("E");
  driver.Wait(kSettle);
  driver.TapKey("E");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(Locker().isCustom);
  EXPECT_FALSE(Frozen());
}

TEST_F(Lockers, EachObjectiveGivesOneNoticeAndOpensItsOutfit) {
  game::ConfigGame::KillCountInGame = 3;
  driver.Wait(kSettle);
  EXPECT_TRUE(ObjectiveClothes::TreeKillAchievement);
  EXPECT_EQ(driver.GetEngine().Use<SavedValues>().GetInt("TreeKill"), 1);
  EXPECT_TRUE(driver.Shows(kNotice));
  driver.Wait(kPastNotice);
  EXPECT_FALSE(driver.Shows(kNotice));
  game::ConfigGame::KillCountInGame = 4;
  driver.Wait(kSettle);
  EXPECT_FALSE(driver.Shows(kNotice)) << "a fourth kill told her again";

  // Every move counts toward the walk, a jump across the grounds as well.
  const Vec3 start = driver.Player().Position();
  for (int jump = 0; jump < 3; ++jump) {
    driver.Place("Player", start + Vec3{0, 0, jump % 2 == 0 ? 180.0f : 0});
    driver.Wait(kSettle);
  }
  EXPECT_TRUE(ObjectiveClothes::WalkAroundSchool);
  EXPECT_TRUE(driver.Shows(kNotice));
  driver.Place("Player", start);
  driver.Wait(kSettle);

  OpenLocker();
  Step("Right", 2);
  EXPECT_FALSE(Locker().Locked);
  EXPECT_TRUE(Locker()._clothes[2]->IsActive());
  Step("Right", 2);
  EXPECT_EQ(Locker().ClothesInt, 4);
  EXPECT_FALSE(Locker().Locked);
  EXPECT_TRUE(Locker()._clothes[4]->IsActive());
  driver.TapKey("E");
  driver.Wait(kPastLockOut);
  EXPECT_FALSE(Locker().isCustom) << "she could not leave in an outfit that she had earned";
}

}  // namespace
