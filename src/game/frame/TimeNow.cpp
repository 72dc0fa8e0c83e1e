#include "game/frame/TimeNow.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

// The clock stops at five in the afternoon.
constexpr int kLastHour = 17;
constexpr int kNoon = 12;

}  // namespace

void TimeNow::Start() { InicialSecond = SecondsInMin; }

// A minute passes at the scene's pace, which slows with the game's time scale and stops with it.
void TimeNow::Update() {
  SecondsInMin = InicialSecond / ConfigGame::GlobalTimeScale;
  const double now = Use<Time>().Now();
  if (now - LastChange > SecondsInMin && HourInt != kLastHour) {
    AddMinute();
    LastChange = now;
  }
  AmPm = HourInt < kNoon ? "AM" : "PM";
  if (textTime) textTime->SetText(fmt::format("{}:{}{}{}", HourInt, FirstMinSlot, SecondMinSlot, AmPm));
}

void TimeNow::AddMinute() {
  if (++SecondMinSlot < 10) return;
  SecondMinSlot = 0;
  if (++FirstMinSlot <= 5) return;
  FirstMinSlot = 0;
  ++HourInt;
}

}  // namespace game
