// Bodies as the driver's state reports them: a classmate killed on the stairs falls from the pose of the
// kill onto the steps, and one dragged out of a classroom comes through its door. Each comes to rest, and
// none flies apart or sinks into what it lies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/frame/ConfigGame.h"
#include "game/students/NpcMain.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "support/Bodies.h"
#include "support/Lure.h"

namespace {

using namespace engine;
using playtest::Driver;
using support::FloorUnder;

// Metres: how far a limb may sink into what it lies on, how high the hips may lie over it, and how far a
// body may end up from where it fell; the fastest that any limb may fly, in metres per second.
constexpr float kSink = 0.05f;
constexpr float kMostRise = 1;
constexpr float kMostSpeed = 8;
constexpr float kFallsNear = 2.5f;
// Seconds between two readings while a body falls, and the longest it may take to come to rest.
constexpr double kReadEvery = 0.05;
constexpr double kComesToRest = 8;
// Metres of a drag between two readings.
constexpr float kDragLeg = 0.8f;

struct Reading {
  std::vector<Vec3> limbs;
  bool resting = false;
  double time = 0;
  const Vec3& Hips() const { return limbs.front(); }
};

// The body of the student of that name, through the driver's state.
Reading ReadBody(Driver& driver, const std::string& name) {
  const auto state = nlohmann::json::parse(playtest::Execute(driver, "state"));
  for (const auto& student : state.at("students")) {
    if (student.at("name") != name) continue;
    const auto& body = student.at("body");
    Reading reading{.resting = body.at("resting"), .time = driver.Now()};
    for (const auto& limb : body.at("limbs")) reading.limbs.emplace_back(limb[0], limb[1], limb[2]);
    if (reading.limbs.empty()) throw playtest::Error(name + " has no limbs");
    return reading;
  }
  throw playtest::Error(name + " is not at school");
}

// The worst that a body came to, reading after reading.
class Watch {
 public:
  Watch(Driver& driver, std::string name) : _driver(driver), _name(std::move(name)) { Read(); }

  const Reading& Read() {
    Reading now = ReadBody(_driver, _name);
    for (std::size_t limb = 0; limb < now.limbs.size(); ++limb) {
      const Vec3& at = now.limbs[limb];
      sunk = std::max(sunk, FloorUnder(at) - at.y);
      if (!_last.limbs.empty() && now.time > _last.time) {
        fastest =
            std::max(fastest, Distance(at, _last.limbs[limb]) / static_cast<float>(now.time - _last.time));
      }
    }
    rise = std::max(rise, now.Hips().y - FloorUnder(now.Hips()));
    _last = std::move(now);
    return _last;
  }

  // Reads until every limb has come to rest; false if it never did.
  bool Settles() {
    const double until = _driver.Now() + kComesToRest;
    while (_driver.Now() < until) {
      _driver.Wait(kReadEvery);
      if (Read().resting) return true;
    }
    return false;
  }

  void ExpectWhole() const {
    EXPECT_LT(sunk, kSink) << "a limb sank";
    EXPECT_LT(rise, kMostRise) << "the body rose";
    EXPECT_LT(fastest, kMostSpeed) << "a limb flew";
  }

  const Reading& Last() const { return _last; }

  float sunk = 0;
  float rise = 0;
  float fastest = 0;

 private:
  Driver& _driver;
  std::string _name;
  Reading _last;
};

// She takes the scissors from the library, asks the classmate nearest `hideout` along, and kills them there
// face to face. The body is left to fall from the moment she lets go.
std::string KillLedTo(Driver& driver, const Vec3& hideout) {
  support::TakeWeapon(driver, "Scissors");
  game::NpcMain& victim = support::NearestClassmate(driver, hideout);
  support::LeadAway(driver, victim, hideout);
  support::StepUpAndKill(driver, victim, "2", false);
  EXPECT_TRUE(victim.IsDead());
  return victim._name;
}

TEST(Ragdolls, KilledOnTheStairsTheBodyFallsOntoTheSteps) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  // Halfway up the flight: the follower waits a few steps below her.
  const Vec3 midFlight{-14.5f, 0, -1};
  const std::string name = KillLedTo(driver, {midFlight.x, FloorUnder(midFlight), midFlight.z});
  Watch watch{driver, name};
  const Vec3 fellAt = watch.Last().Hips();
  ASSERT_TRUE(watch.Settles());
  watch.ExpectWhole();
  EXPECT_LT(Distance(Flat(watch.Last().Hips()), Flat(fellAt)), kFallsNear);
  // A body on the steps may tumble down them, but no farther than the foot of the flight.
  EXPECT_LT(watch.Last().Hips().z, support::stairs::kFoot + 1);
}

TEST(Ragdolls, DraggedOutOfAClassroomTheBodyComesThroughTheDoor) {
  Driver driver{{.scene = "School"}};
  driver.Wait(20);
  // At the back of the classroom, a few steps from its door onto the corridor, which runs along z = 4.
  const std::string name = KillLedTo(driver, {-17.9f, 0, 1.5f});
  Watch watch{driver, name};
  ASSERT_TRUE(watch.Settles());

  driver.GoTo(watch.Last().Hips(), 0.45f);
  support::TakeByTheHands(driver);
  const Vec3 legs[] = {{-17.9f, 0, 6.2f}, {-12, 0, 6.2f}};
  for (const Vec3& to : legs) {
    while (Distance(driver.Player().Position(), to) > kDragLeg) {
      const Vec3 at = driver.Player().Position();
      driver.GoTo(at + Normalized(to - at) * std::min(kDragLeg, Distance(at, to)), kDragLeg / 2);
      watch.Read();
    }
  }
  EXPECT_GT(watch.Last().Hips().z, 4.5f) << "the body came out through the door";
  driver.Hold("Crouch", 0.1);
  EXPECT_FALSE(game::ConfigGame::isPushing);
  ASSERT_TRUE(watch.Settles());
  watch.ExpectWhole();
}

}  // namespace
