#include "game/frame/ClockSchool.h"

#include "game/frame/DayCycle.h"

namespace game {
namespace {

// Four o'clock is two thirds of the way round the dial from noon.
constexpr float kFourOClock = 240;

}  // namespace

void ClockSchool::Update() {
  if (!_hourHand) return;
  if (DayCycle::Is(phase::kLunchTime)) _hourHand->SetLocalRotation(kNoRotation);
  if (DayCycle::Is(phase::kAfterSchool))
    _hourHand->SetLocalRotation(Euler(0, 0, invert ? -kFourOClock : kFourOClock));
}

}  // namespace game
