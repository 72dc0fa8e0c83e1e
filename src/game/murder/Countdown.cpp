#include "game/murder/Countdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/locale/Localization.h"
#include "engine/ui/Label.h"
#include "game/murder/PoliceSchool.h"

namespace game {

void Countdown::Update() {
  remainingTime = std::max(remainingTime - DeltaTime(), 0.0f);
  if (remainingTime == 0) _policeSchool->PoliceArrive();

  const int seconds = static_cast<int>(remainingTime);
  const std::string& lead = Use<Localization>().Get("PoliceTable", "Police arrive in");
  countdownText->SetText(fmt::format("{} {:02}:{:02}", lead, seconds / 60, seconds % 60));
}

}  // namespace game
