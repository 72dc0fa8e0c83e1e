/*
 * Stages a kill for a test, has the player take up the body or wash, and measures how the body
 * lies. KillAt returns the student whom StandByBody, ShapeOf and HipsOf then take. Steps that do
 * not come off throw playtest::Error, so a test cannot carry on from a half-finished state.
 */
#include "support/Bodies.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/customisation/NoticePush.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/player/PkyController.h"

namespace support {

using namespace engine;

namespace {

// Metres between her and the victim, as a kill from the front would have them.
constexpr float kFacing = 0.9f;
// Metres from the hips at which she stands to take the body.
constexpr float kBesideHips = 0.45f;
constexpr double kKillSeconds = 12;
constexpr double kHoldSeconds = 1.5;
constexpr double kPressSeconds = 0.2;

}  // namespace

// Turns the two to face each other: for a victim at z = 3 she stands at z = 2.1, looking along +z.
Object& KillAt(playtest::Driver& driver, const std::string& name, const Vec3& at) {
  Object& student = driver.Find(name);
  driver.Place(name, at, 180);
  driver.Place("Player", at - Vec3{0, 0, kFacing}, 0);
  driver.Frame();
  student.Require<game::KillScriptSolo>().Kill();
  const auto* controller = driver.Player().Get<game::PkyController>();
  // Waits until she can be steered again, not merely until the killing ends.
  const bool over = driver.WaitUntil(
      [&] {
        return !game::ConfigGame::isKilling && !game::ConfigGame::isInteracting && controller->IsEnabled();
      },
      kKillSeconds);
  if (!over) throw playtest::Error("the kill of " + name + " never ended");
  // The body settles.
  driver.Wait(1);
  return student;
}

void StandByBody(playtest::Driver& driver, const Object& student) {
  const Vec3 hips = HipsOf(student);
  // Takes the height from her and not from the hips, which may lie above the floor.
  const Vec3 floor{hips.x, driver.Player().Position().y, hips.z};
  driver.Place("Player", floor - Vec3{0, 0, kBesideHips}, 0);
  driver.Frame();
}

namespace {

// Holds the button until the meter has filled and `done` holds, then lets go as a player would.
void HoldUntil(playtest::Driver& driver, const std::string& action, const bool& done,
               const std::string& what) {
  driver.Action(action, true);
  // `done` refers to the game's own flag, so each check reads its present value.
  const bool happened = driver.WaitUntil([&] { return done; }, kHoldSeconds);
  // Let go before the throw, so that a failure leaves no button held.
  driver.Action(action, false);
  driver.Frame();
  driver.Frame();
  if (!happened) throw playtest::Error("she could not " + what);
}

}  // namespace

void Lift(playtest::Driver& driver) { HoldUntil(driver, "Y", game::ConfigGame::isCarry, "lift the body"); }

void TakeByTheHands(playtest::Driver& driver) {
  HoldUntil(driver, "Interact", game::ConfigGame::isPushing, "take the body by the hands");
}

void Wash(playtest::Driver& driver) {
  driver.GoTo("Wash");
  driver.Hold("Interact", kPressSeconds);
  if (game::BloodManager::_blood != 0) throw playtest::Error("she could not wash the blood off");
}

ClearsTheNotice::~ClearsTheNotice() { game::NoticePush::ActivePush = false; }

float FloorUnder(const Vec3& point) {
  using namespace stairs;
  if (point.x < kWest || point.x > kEast || point.z > kFoot) return 0;
  if (point.z < kHead) return kLanding;
  // Steps rise towards smaller z: half a tread past the foot gives one riser, one and a half
  // treads give two.
  return (std::floor((kFoot - point.z) / kTread) + 1) * kRiser;
}

BodyShape ShapeOf(const Object& student) {
  const auto& limbs = student.Require<game::KillScriptSolo>()._rbody;
  const Vec3 hips = HipsOf(student);
  BodyShape shape{.lowest = hips.y, .resting = true};
  for (const Ref<Rigidbody>& limb : limbs) {
    const Vec3 at = limb->Owner().Position();
    shape.lowest = std::min(shape.lowest, at.y);
    shape.fastest = std::max(shape.fastest, glm::length(limb->Velocity()));
    // One moving limb is enough to make the whole body count as not resting.
    shape.resting = shape.resting && limb->IsResting();
  }
  return shape;
}

// Relies on the hips being first in _rbody, which must not be empty.
Vec3 HipsOf(const Object& student) {
  return student.Require<game::KillScriptSolo>()._rbody.front()->Owner().Position();
}

}  // namespace support
