/*
 * Plays through the game with the inputs that a player has, and watches the game's own flags to
 * learn when each step is over. The functions share nothing but the driver and the static
 * ConfigGame flags, so the caller sets the order: a weapon has to be in its slot before
 * StepUpAndKill can choose it. A failed ASSERT returns only from the function that it stands in,
 * so a test that must stop there has to check for a fatal failure itself.
 */
#include "support/Lure.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Object.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/GameOver.h"
#include "game/frame/RivalScript.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/Weapon.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"

namespace support {

using namespace engine;
using playtest::Driver;

namespace {

// Seconds: long enough for the talk to open, for its choices to come up and for it to close again.
constexpr double kTalkOpens = 1;
constexpr double kChoicesShow = 8;
constexpr double kTalkCloses = 15;
// Within a step and a half of her, a follower stands and waits.
constexpr float kFollowerWaits = 1.6f;
// Seconds again, not metres: the most time that the follower gets to close the gap.
constexpr double kFollowerCatchesUp = 10;
// Metres: where she stands behind a victim, after coming round their side; and before one.
constexpr float kRoundTheSide = 1.1f;
constexpr float kBehind = 0.65f;
constexpr float kBefore = 0.85f;
// Seconds, unlike the distances above.
constexpr double kKillEnds = 6;

}  // namespace

game::NpcMain& NearestClassmate(Driver& driver, const Vec3& to) {
  game::NpcMain* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (game::NpcMain* student : driver.GetScene().FindAll<game::NpcMain>()) {
    const Vec3 at = student->Owner().Position();
    // Without the height test, someone on an upper floor could win on straight-line distance
    // alone.
    if (student->IsDead() || student->Get<game::Senpai>() || student->Get<game::RivalScript>() ||
        student->_goAway || at.y > 1)
      continue;
    if (Distance(at, to) < best) std::tie(nearest, best) = std::pair{student, Distance(at, to)};
  }
  if (!nearest) throw playtest::Error("no one is left at school");
  return *nearest;
}

void TakeWeapon(Driver& driver, const std::string& name) {
  driver.GoTo(name, 0.3f);
  auto& weapon = driver.Find(name).Require<game::Weapon>();
  driver.Action("Y", true);
  const bool taken = driver.WaitUntil([&] { return weapon.isTake; }, 2);
  // Let go before the assertion, which returns on failure and would leave the button held.
  driver.Action("Y", false);
  ASSERT_TRUE(taken) << name;
}

// Each wait watches for what the next input depends on: "D" is tapped only once isChat is set, and
// she walks off only once the talk has closed and isFollowPlayer holds.
void LeadAway(Driver& driver, game::NpcMain& student, const Vec3& hideout) {
  driver.GoTo(student._name, 0.9f);
  auto& talk = student.Owner().Require<game::TalkNpc>();
  driver.Action("Interact", true);
  const bool began = driver.WaitUntil([&] { return talk.isTalking; }, kTalkOpens);
  driver.Action("Interact", false);
  ASSERT_TRUE(began) << student._name;
  ASSERT_TRUE(driver.WaitUntil([&] { return talk.isChat; }, kChoicesShow));
  driver.TapKey("D");
  ASSERT_TRUE(
      driver.WaitUntil([&] { return !talk.isTalking && !game::ConfigGame::isInteracting; }, kTalkCloses));
  ASSERT_TRUE(student.isFollowPlayer);
  driver.GoTo(hideout, 0.3f);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return Distance(student.Owner().Position(), driver.Player().Position()) < kFollowerWaits; },
      kFollowerCatchesUp));
  driver.Wait(1);
}

bool HoldKill(Driver& driver, double seconds) {
  driver.Action("Kill", true);
  const bool started = driver.WaitUntil([] { return game::ConfigGame::isKilling; }, seconds);
  driver.Action("Kill", false);
  return started;
}

// From behind she goes by way of the victim's side, then to a point 0.65 m behind, where stopping
// within 0.35 m leaves her 0.3 to 1 m from the victim. Only then is the weapon drawn; face to face
// it is drawn before she walks up.
void StepUpAndKill(Driver& driver, game::NpcMain& student, const char* slotKey, bool fromBehind) {
  const Object& victim = student.Owner();
  if (fromBehind) {
    driver.GoTo(victim.Position() + victim.Right() * kRoundTheSide, 0.4f);
    driver.GoTo(victim.Position() - victim.Forward() * kBehind, 0.35f);
  }
  driver.TapKey(slotKey);
  if (!fromBehind) driver.GoTo(victim.Position(), kBefore);
  ASSERT_TRUE(HoldKill(driver)) << student._name;
  // An EXPECT, so that a kill from the wrong side is reported but still played to its end and the
  // weapon put away.
  EXPECT_EQ(victim.Require<game::KillScriptSolo>().behind, fromBehind);
  ASSERT_TRUE(driver.WaitUntil([] { return !game::ConfigGame::isInteracting; }, kKillEnds));
  driver.TapKey("1");
}

void ExpectUnseen(Driver& driver) {
  for (const game::NpcMain* student : driver.GetScene().FindAll<game::NpcMain>()) {
    EXPECT_FALSE(student->_goAway) << student->_name << " saw it";
  }
  // A scene without a PoliceSchool counts as one where no police were called.
  const auto* police = driver.GetScene().Find<game::PoliceSchool>();
  EXPECT_FALSE(police && police->isPoliceCalled);
  EXPECT_FALSE(driver.The<game::GameOver>().isGameOver);
}

}  // namespace support
