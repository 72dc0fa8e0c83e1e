/*
 * Plays the clip that WalkInt selects on each "Walk" event, then draws a new number for a later
 * step. Update copies the selection to the source every frame.
 */
#include "game/frame/WalkNew.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float kDrawDelaySeconds = 0.2f;
// By WalkInt, from 1. Two clips come up twice as often as the rest.
constexpr AudioClipPtr WalkNew::*kSteps[] = {&WalkNew::WalkS1, &WalkNew::WalkS1, &WalkNew::WalkS3,
                                             &WalkNew::WalkS4, &WalkNew::WalkS5, &WalkNew::WalkS6,
                                             &WalkNew::WalkS7, &WalkNew::WalkS5};

}  // namespace

void WalkNew::Start() { WalkSound->clip = WalkS1; }

// WalkInt counts from 1 and the table from 0: 8 reads entry 7, WalkS5.
void WalkNew::Update() { WalkSound->clip = this->*kSteps[WalkInt - 1]; }

void WalkNew::OnAnimationEvent(std::string_view name) {
  if (name == "Walk") Walk();
}

void WalkNew::Walk() {
  WalkSound->Play();
  StartSequence(DrawNextStep());
}

Sequence WalkNew::DrawNextStep() {
  // Until the wait ends, Update keeps the clip of the step just played.
  co_await Seconds{kDrawDelaySeconds};
  WalkInt = Use<Random>().Between(1, static_cast<int>(std::size(kSteps)));
}

}  // namespace game
