#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// After a hitch the game slows down rather than leaping ahead, which also caps the physics' catch-up.
constexpr double kLongestGameFrame = 0.1;
constexpr double kRounding = 1e-7;

}  // namespace

void Time::BeginFrame(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * scale;
  _realDelta = static_cast<float>(realSeconds);
  _delta = static_cast<float>(gameSeconds);
  _realNow += realSeconds;
  _now += gameSeconds;
  _unstepped += gameSeconds;
  ++_frame;
}

bool Time::NextFixedStep() {
  _inFixedStep = _unstepped + kRounding >= kFixedDelta;
  if (_inFixedStep) _unstepped = std::max(0.0, _unstepped - kFixedDelta);
  return _inFixedStep;
}

}  // namespace engine
