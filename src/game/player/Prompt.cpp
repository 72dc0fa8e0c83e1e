#include "game/player/Prompt.h"

#include <algorithm>

#include "game/frame/ConfigGame.h"

namespace game {
namespace {

// A little over full, so that a filler that overshoots in one frame still reads as full in the next.
constexpr float kMostFill = 1.05f;

}  // namespace

void Prompt::Fill(float factor, float seconds) {
  _promptBool = true;
  _promptFloat += ConfigGame::PromptSpeed * factor * seconds;
}

void Prompt::FillAtOnce() {
  _promptBool = true;
  _promptFloat = 1;
}

// Let go of, the meter empties at its own pace; while she is busy it holds whatever it had.
void Prompt::Update() {
  const bool held = _promptBool;
  _promptFloat = std::clamp(_promptFloat, 0.0f, kMostFill);
  if (!held && !ConfigGame::isInteracting) _promptFloat -= ConfigGame::PromptSpeed * DeltaTime();
}

}  // namespace game
