// The weapon dial names each slot by what picks it in the player's hands: a number key at the keyboard, a
// direction of the cross on a controller, switching as soon as the other is used.
#include <gtest/gtest.h>

#include <vector>

#include "playtest/Driver.h"

namespace {

constexpr const char* kPetals[] = {"DialHand", "DialRight", "DialBack", "DialLeft"};

// For each petal, whether its badge shows the key (0) or the cross (1).
std::vector<int> Shown(playtest::Driver& driver) {
  std::vector<int> shown;
  for (const char* petal : kPetals) {
    const engine::Object* badge = driver.Find(petal).FindBelow("Badge");
    if (!badge || badge->Children().size() != 2) {
      ADD_FAILURE() << petal << " has no badge for each hand";
      shown.push_back(-1);
      continue;
    }
    shown.push_back(badge->Child(1).IsActive() ? 1 : 0);
    EXPECT_NE(badge->Child(0).IsActive(), badge->Child(1).IsActive()) << petal;
  }
  return shown;
}

TEST(WeaponDial, NamesEachSlotByTheKeyOrTheDirectionThatPicksIt) {
  playtest::Driver driver({.scene = "School"});
  driver.TapKey("1");
  driver.Frame();
  EXPECT_EQ(Shown(driver), (std::vector<int>{0, 0, 0, 0}));
  driver.TapPad("dpup");
  driver.Frame();
  EXPECT_EQ(Shown(driver), (std::vector<int>{1, 1, 1, 1}));
  driver.TapKey("1");
  driver.Frame();
  EXPECT_EQ(Shown(driver), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
