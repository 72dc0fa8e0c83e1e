#include "game/frame/TimeNow.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"

namespace game {
namespace {

// The clock stops at five in the afternoon.
constexpr int kLastHour = 17;
constexpr int kNoon = 12;

}  // namespace

void TimeNow::Start() {
  InicialSecond = SecondsInMin;
  _dayPhase = DayCycle::CurrentTime;
}

// A minute passes at the scene's pace, which slows with the game's time scale and stops with it.
void TimeNow::Update() {
  FollowDayPhase();
  SecondsInMin = InicialSecond / ConfigGame::GlobalTimeScale;
  const double now = Use<Time>().Now();
  if (now - LastChange > SecondsInMin && HourInt != kLastHour) {
    AddMinute();
    LastChange = now;
  }
  AmPm = HourInt < kNoon ? "AM" : "PM";
  if (textTime) textTime->SetText(fmt::format("{}:{}{}{}", HourInt, FirstMinSlot, SecondMinSlot, AmPm));
}

// A class moves the day on: the clock jumps to the bell that the wall clocks and her phone show, and
// counts on from there.
void TimeNow::FollowDayPhase() {
  if (DayCycle::CurrentTime == _dayPhase) return;
  _dayPhase = DayCycle::CurrentTime;
  const int bell = DayCycle::BellHour(_dayPhase);
  if (bell < 0) return;
  HourInt = bell;
  FirstMinSlot = 0;
  SecondMinSlot = 0;
  LastChange = Use<Time>().Now();
}

void TimeNow::AddMinute() {
  if (++SecondMinSlot < 10) return;
  SecondMinSlot = 0;
  if (++FirstMinSlot <= 5) return;
  FirstMinSlot = 0;
  ++HourInt;
}

}  // namespace game
