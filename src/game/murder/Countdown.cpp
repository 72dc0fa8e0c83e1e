#include "game/murder/Countdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "game/murder/PoliceSchool.h"

namespace game {
namespace {

constexpr int kSecondsInMinute = 60;

}  // namespace

// The police are sent for once, on the frame the time runs out, and the clock rests at 00:00 afterwards.
void Countdown::Update() {
  remainingTime = std::max(remainingTime - DeltaTime(), 0.0f);
  if (remainingTime <= 0 && !_ranOut) {
    _ranOut = true;
    if (_policeSchool) _policeSchool->PoliceArrive();
  }
  ShowTimeLeft();
}

void Countdown::ShowTimeLeft() {
  if (!countdownText) return;
  const int seconds = static_cast<int>(remainingTime);
  const std::string& lead = Use<Localization>().Get("PoliceTable", "Police arrive in");
  countdownText->SetText(
      fmt::format("{} {:02}:{:02}", lead, seconds / kSecondsInMinute, seconds % kSecondsInMinute));
}

}  // namespace game
