// Bodies in the real school: one made where a case needs it, and a look at how a ragdoll holds together.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "playtest/Driver.h"

namespace support {

// Open grass between the gym and the boardwalk, out of the senpai's sight, a few steps from the sea.
inline constexpr engine::Vec3 kByTheSea{31, 0, 6};

// Stands the student at `at` and her in front of them, and lets the kill run its course: the student is a
// body on the ground and she is free to move again. The kill is not what is tested here.
engine::Object& KillAt(playtest::Driver& driver, const std::string& name, const engine::Vec3& at);

// Stands her by the body's hips, facing them, where holding a button reaches it.
void StandByBody(playtest::Driver& driver, const engine::Object& student);

// Holds the button on the body until she has it in her arms, or by the hands.
void Lift(playtest::Driver& driver);
void TakeByTheHands(playtest::Driver& driver);

// Walks her to the nearest taps and washes the blood off.
void Wash(playtest::Driver& driver);

// The notice of new clothes that the sea's first body raises waits for a panel that the school doesn't have
// yet, and nothing clears it between runs: a case that throws a body in holds one of these to clear it.
struct ClearsTheNotice {
  ClearsTheNotice() = default;
  ClearsTheNotice(const ClearsTheNotice&) = delete;
  ClearsTheNotice& operator=(const ClearsTheNotice&) = delete;
  ~ClearsTheNotice();
};

// The lower flight of stairs, on the ground floor's west side, from the corridor up to the first floor's
// landing: a step rises 17.5 cm and is 28 cm deep.
namespace stairs {
inline constexpr float kWest = -15.9f, kEast = -13.1f;
inline constexpr float kFoot = 2, kHead = -4.44f;
inline constexpr float kRiser = 0.175f, kTread = 0.28f, kLanding = 4.2f;
}  // namespace stairs

// The top of what lies under a point there: the ground, a step of the flight, or its landing.
float FloorUnder(const engine::Vec3& point);

struct BodyShape {
  // The lowest limb, in metres, and the fastest limb's speed.
  float lowest = 0;
  float fastest = 0;
  bool resting = false;
};
BodyShape ShapeOf(const engine::Object& student);
engine::Vec3 HipsOf(const engine::Object& student);

}  // namespace support
