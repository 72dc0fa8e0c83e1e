/*
 * Lowers remainingTime by the frame's length, shows it as minutes and seconds, and calls GameOver
 * on the manager beside it.
 */
#include "game/KillerRush/Timer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/KillerRush/KillerRushManager.h"

namespace game {
namespace {

// Below this the label, which rounds down, reads ten seconds or less.
constexpr float kHurrySeconds = 11;

}  // namespace

void Timer::Update() {
  if (remainingTime > 0) {
    remainingTime = std::max(remainingTime - DeltaTime(), 0.f);
    if (remainingTime < kHurrySeconds) text->style.color = kRed;
  } else {
    remainingTime = 0;
    // The time stays at zero, so isGameOver keeps the ending from starting again.
    if (auto* match = Get<KillerRushManager>(); match && !KillerRushManager::isGameOver) {
      match->GameOver();
      Log("Game Over!");
    }
  }
  // Cuts off the fraction: 75.9 reads 01:15.
  const int seconds = static_cast<int>(remainingTime);
  text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace game
