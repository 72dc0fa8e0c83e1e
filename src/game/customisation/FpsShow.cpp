/*
 * Samples the real duration of a single frame, writes the rate it implies into the label, and
 * waits before sampling again.
 */
#include "game/customisation/FpsShow.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.4f;
// Keeps rounding from showing an exact 60 as 59.
constexpr float kRoundingSlack = 0.001f;

}  // namespace

void FpsShow::Start() {
  _text = Require<Label>();
  StartSequence(Count());
}

void FpsShow::DisplayFps(float fps) { _text->SetText(fmt::format("{} FPS", fps)); }

Sequence FpsShow::Count() {
  while (true) {
    const float seconds = Use<Time>().RealDelta();
    // A duration of zero shows 0 instead of dividing by it. At 0.0167 seconds the rate is about
    // 59.88, shown as 59.
    DisplayFps(seconds > 0 ? std::floor(1 / seconds + kRoundingSlack) : 0);
    co_await Seconds{kRefreshSeconds};
  }
}

}  // namespace game
