#include "game/frame/TimeScript.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"

namespace game {
namespace {

// Game seconds to a minute on the clock.
constexpr float kSecondsPerMinute = 15;
constexpr int kNoon = 12;
constexpr int kFirstHour = 7;

}  // namespace

// Every scene's clock starts the morning afresh, whatever it was left at.
void TimeScript::Start() {
  Hours = kFirstHour;
  AMPM = "AM";
}

void TimeScript::Update() {
  Seconds += DeltaTime();
  if (Seconds > kSecondsPerMinute) {
    Seconds = 0;
    AddMinute();
  }
  if (HourText) HourText->SetText(fmt::format("{}:{:02} {}", Hours, Minutes, AMPM));
}

// A morning clock: noon reads 12:00 PM, and the afternoon goes on from 1:00 PM.
void TimeScript::AddMinute() {
  if (++Minutes < 60) return;
  Minutes = 0;
  ++Hours;
  if (Hours == kNoon) AMPM = "PM";
  if (Hours > kNoon) Hours = 1;
}

}  // namespace game
