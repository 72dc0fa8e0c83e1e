// The kill as it is played in the school itself, from the first morning, by keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/campus/Spots.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/murder/BloodFootprint.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/PullRagdoll.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponInventory.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using playtest::Driver;
using support::ExpectUnseen;
using support::LeadAway;
using support::NearestClassmate;
using support::StepUpAndKill;
using support::TakeWeapon;

// The body falls from its pose and lies still, no lower than the ground it stood on.
void ExpectBodyAtRest(Driver& driver, const Object& body, const Vec3& stoodAt) {
  const auto& limbs = body.Require<Ragdoll>().Limbs();
  EXPECT_TRUE(driver.WaitUntil(
      [&] {
        return std::ranges::all_of(limbs, [](const Ref<Rigidbody>& limb) { return limb->IsResting(); });
      },
      8));
  for (const Ref<Rigidbody>& limb : limbs) {
    EXPECT_GT(limb->Owner().Position().y, stoodAt.y - 0.03f) << limb->Owner().Name();
    EXPECT_LT(Distance(Flat(limb->Owner().Position()), Flat(stoodAt)), 2.5f) << limb->Owner().Name();
  }
}

// At the tap nearest to where she stands.
void Wash(Driver& driver) {
  const auto& taps = content::spots::kWashStations;
  const Vec3 her = driver.Player().Position();
  const auto nearest = std::ranges::min_element(
      taps, {}, [&](const content::Spot& tap) { return Distance(tap.position, her); });
  driver.GoTo(nearest->position, 0.3f);
  driver.Hold("Interact", 0.1);
  EXPECT_EQ(game::BloodManager::_blood, 0);
}

// She lures three classmates away one at a time, where no one sees: one into the cooking club, where the
// knife lies, one onto the boardwalk beyond it, and one to the gardener's shed, where the chainsaw lies. None
// of them comes by a body on the way.
TEST(Killing, InTheSchoolSheKillsUnseenByKnifeAndChainsawAndWashesTheBloodOff) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  TakeWeapon(driver, "Knife");
  struct Hideout {
    const char* what;
    Vec3 place;
    bool fromBehind;
  };
  const Hideout kHideouts[] = {
      {"from behind, in the cooking club", content::spots::kKnife.position + Vec3{-1.5f, 0, 1}, true},
      {"face to face, on the boardwalk", Vec3{37.5f, 0, -20}, false}};
  for (const Hideout& hideout : kHideouts) {
    SCOPED_TRACE(hideout.what);
    game::NpcMain& victim = NearestClassmate(driver, hideout.place);
    LeadAway(driver, victim, hideout.place);
    const Vec3 stoodAt = victim.Owner().Position();
    StepUpAndKill(driver, victim, "2", hideout.fromBehind);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(game::BloodManager::_blood, 1);
    ExpectUnseen(driver);
    ExpectBodyAtRest(driver, victim.Owner(), stoodAt);
    Wash(driver);
  }

  TakeWeapon(driver, "Chainsaw");
  // Out of its door, on the grass in front of it.
  const Vec3 shed = content::spots::kChainsaw.position + Vec3{0, 0, -5};
  game::NpcMain& victim = NearestClassmate(driver, shed);
  LeadAway(driver, victim, shed);
  const Vec3 stoodAt = victim.Owner().Position();
  StepUpAndKill(driver, victim, "3", false);
  EXPECT_GE(victim.Owner().Require<game::KillScriptSolo>().randomChainsaw, 1);
  EXPECT_EQ(game::BloodManager::_blood, 1);
  ExpectUnseen(driver);
  ExpectBodyAtRest(driver, victim.Owner(), stoodAt);
  Wash(driver);
}

// Takes the weapon, leads the classmate nearest `hideout` there and kills them unseen, ready to be moved.
Ref<Object> KillLedAway(Driver& driver, const std::string& weapon, const Vec3& hideout, bool fromBehind) {
  TakeWeapon(driver, weapon);
  game::NpcMain& victim = NearestClassmate(driver, hideout);
  LeadAway(driver, victim, hideout);
  StepUpAndKill(driver, victim, "2", fromBehind);
  EXPECT_TRUE(victim.IsDead());
  ExpectUnseen(driver);
  driver.Wait(2);
  return victim.Owner();
}

// At the shore she throws in the body in her hands, which meets the water within `seconds` and is taken by
// the sea, and then washes.
void ThrowInAndWash(Driver& driver, const Ref<Object>& body, double seconds) {
  driver.GoTo("Shore");
  driver.Hold("A", 0.1);
  ASSERT_TRUE(driver.WaitUntil([] { return game::PoliceSchool::BodiesInWater == 1; }, seconds));
  ASSERT_TRUE(driver.WaitUntil([&] { return !body; }, 4)) << "the sea keeps what it is given";
  driver.GoTo("Wash");
  driver.Hold("Interact", 0.1);
  EXPECT_EQ(game::BloodManager::_blood, 0);
}

// The whole road of one kill, by keys alone: the knife, a classmate led into the cooking club, the kill
// unseen, the body carried to the sea and thrown in, the blood washed off, and the rest of the day at her
// desk.
TEST(Killing, SheKillsCarriesTheBodyToTheSeaWashesAndFinishesTheDay) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  const Ref<Object> body =
      KillLedAway(driver, "Knife", content::spots::kKnife.position + Vec3{-1.5f, 0, 1}, true);
  support::StandByBody(driver, *body);
  support::Lift(driver);
  ASSERT_TRUE(game::ConfigGame::isCarry);
  ThrowInAndWash(driver, body, 4);

  driver.GoTo("Desk");
  for (const std::string_view next : {"Lunch Time", "After School"}) {
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitUntil([&] { return game::DayCycle::CurrentTime == next; }, 3)) << next;
    // She stands up to an ad.
    driver.CloseAd();
    driver.Wait(3.5);
  }
  const auto* police = driver.GetScene().Find<game::PoliceSchool>();
  EXPECT_FALSE(police && police->isPoliceCalled);
  EXPECT_FALSE(driver.The<game::GameOver>().isGameOver);
  EXPECT_EQ(game::ConfigGame::KillCountInGame, 1);
}

// The same road with the chainsaw, the body dragged from the gardener's shed all the way to the sea. A drag
// across the front yard in the morning may well be seen; that is the player's risk, not this test's.
TEST(Killing, SheKillsWithTheChainsawAndDragsTheBodyToTheSea) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  const Ref<Object> body =
      KillLedAway(driver, "Chainsaw", content::spots::kChainsaw.position + Vec3{0, 0, -5}, false);
  support::StandByBody(driver, *body);
  support::TakeByTheHands(driver);
  ASSERT_TRUE(game::ConfigGame::isPushing);
  // Round the main building by the west garden and the front yard, clear of the courtyard's benches.
  for (const Vec3& by : {Vec3{-36, 0, 12}, Vec3{-36, 0, -12}, Vec3{10, 0, -12}}) driver.GoTo(by, 1);
  // A dragged body is heaved over her head, which takes longer than a toss from her arms.
  ThrowInAndWash(driver, body, 5);
}

// Her two weapons, switched between and one let go of, where she stands in the cooking club.
TEST(Killing, InTheSchoolSheSwitchesBetweenWeaponsAndLetsOneFall) {
  Driver driver{{.scene = "School"}};
  TakeWeapon(driver, "Chainsaw");
  TakeWeapon(driver, "Knife");
  struct Switch {
    const char* key;
    bool armed;
    bool chainsaw;
  };
  for (const Switch& to : {Switch{"3", true, false}, Switch{"2", true, true}, Switch{"1", false, false}}) {
    SCOPED_TRACE(to.key);
    driver.TapKey(to.key);
    driver.Frame();
    EXPECT_EQ(game::WeaponInventory::isArmed, to.armed);
    EXPECT_EQ(game::WeaponInventory::isChainsaw, to.chainsaw);
  }

  auto& chainsaw = driver.Find("Chainsaw").Require<game::Weapon>();
  driver.Key("2", true);
  ASSERT_TRUE(driver.WaitUntil([&] { return !chainsaw.isTake; }, 1));
  driver.Key("2", false);
  const Vec3 at = driver.Player().Position();
  auto& body = chainsaw.Owner().Require<Rigidbody>();
  driver.Wait(0.5);
  EXPECT_TRUE(driver.WaitUntil([&] { return body.IsResting(); }, 4));
  EXPECT_NEAR(chainsaw.Owner().Position().y, at.y, 0.06f) << "on the floor where she stood";
  EXPECT_LT(Distance(Flat(chainsaw.Owner().Position()), Flat(at)), 1);
  EXPECT_EQ(game::WeaponInventory::_weapons.size(), 1u);
  driver.TapKey("2");
  driver.Frame();
  EXPECT_TRUE(game::WeaponInventory::isArmed) << "the knife has moved into the first slot";
  EXPECT_FALSE(game::WeaponInventory::isChainsaw);
}

// No one sits through a class with a weapon in her hand: her desk puts it away, and she stands up
// empty-handed.
TEST(Killing, AtHerDeskSheSitsDownEmptyHanded) {
  Driver driver{{.scene = "School"}};
  TakeWeapon(driver, "Scissors");
  driver.TapKey("2");
  ASSERT_TRUE(game::WeaponInventory::isArmed);
  driver.GoTo("Desk");
  driver.Hold("Interact", 0.2);
  auto& inventory = driver.Player().Require<game::WeaponInventory>();
  EXPECT_EQ(inventory._weaponString, "Hand");
  EXPECT_FALSE(game::WeaponInventory::isArmed);
  EXPECT_FALSE(driver.Find("Scissors").Require<game::Weapon>()._handWeapon->IsActiveSelf());
  ASSERT_TRUE(driver.WaitUntil([] { return game::DayCycle::CurrentTime == game::phase::kLunchTime; }, 3));
  ASSERT_TRUE(driver.WaitUntil([] { return !game::ConfigGame::isInteracting; }, 4));
  EXPECT_FALSE(game::WeaponInventory::isArmed);
  EXPECT_EQ(game::WeaponInventory::_weapons.size(), 1u) << "it is still hers, in its slot";
}

std::vector<const Object*> Named(Driver& driver, std::string_view name) {
  std::vector<const Object*> found;
  for (const auto& object : driver.GetScene().Objects()) {
    if (object->Name() == name && object->IsActive()) found.push_back(object.get());
  }
  return found;
}

// The first drag of a body leaves a trail of blood; stepping in it, her shoes leave prints for a while.
TEST(Killing, InTheSchoolTheTrailOfADraggedBodyWetsHerShoes) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  TakeWeapon(driver, "Knife");
  const Vec3 club = content::spots::kKnife.position + Vec3{-1.5f, 0, 1};
  game::NpcMain& victim = NearestClassmate(driver, club);
  LeadAway(driver, victim, club);
  StepUpAndKill(driver, victim, "2", false);
  driver.Wait(5);

  const Object& hips = *victim.Owner().FindBelow("Hips");
  driver.GoTo(hips.Position(), 0.6f);
  auto& drag = victim.Owner().Require<game::PullRagdoll>();
  driver.Action("Interact", true);
  const bool dragging = driver.WaitUntil([&] { return drag.isDrag; }, 1);
  driver.Action("Interact", false);
  ASSERT_TRUE(dragging);
  driver.Key("W", true);
  driver.Wait(3.5);
  driver.Key("W", false);
  driver.Tap("Crouch");
  EXPECT_FALSE(drag.isDrag);
  const std::vector<const Object*> pools = Named(driver, "BloodPool");
  ASSERT_GE(pools.size(), 2u) << "a pool a second, from two seconds into the drag";

  // The newest pool is laid at the body's hips, a step behind her heels, and may have caught them: her shoes
  // dry within ten seconds, and only then is it the trail that wets them again.
  auto& prints = driver.Player().Require<game::BloodFootprint>();
  ASSERT_TRUE(driver.WaitUntil([&] { return !prints.isFootprintsEnable; }, 10.5));
  driver.GoTo(pools.front()->Position(), 0.35f);
  EXPECT_TRUE(prints.isFootprintsEnable);
  driver.GoTo(content::spots::kKnife.position + Vec3{-4, 0, 1}, 0.3f);
  const std::vector<const Object*> left = Named(driver, "Footprint");
  EXPECT_GE(left.size(), 2u);
  for (const Object* print : left)
    EXPECT_NEAR(print->Position().y, driver.Player().Position().y, 0.05f) << "on the floor";
}

}  // namespace
