#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {
namespace {

// Where nothing else paces the frames, this keeps an uncapped screen from spinning.
constexpr int kFastestFrameRate = 240;
// Frames whose intervals are weighed, and how much shorter than a refresh their middle one must be for the
// display to count as not pacing: a display that paces them never goes much under one refresh.
constexpr std::size_t kWatchedFrames = 30;
constexpr double kUnpacedShare = 0.85;
// A frame that starts later than this many periods after its deadline starts the count afresh, so that a
// long load is not caught up with a burst of frames.
constexpr double kLateRestartPeriods = 1;

}  // namespace

void FramePacer::SetRates(int refreshRate, int cap) {
  refreshRate = refreshRate > 0 ? refreshRate : _refreshRate;
  if (refreshRate != _refreshRate) {
    // Another screen: watch it afresh.
    _keepsTime = false;
    _intervals.clear();
  }
  _refreshRate = refreshRate;
  _cap = cap;
}

FramePacer::Duration FramePacer::Period() const {
  int rate = _cap > 0 ? _cap : kFastestFrameRate;
  if (_keepsTime) rate = std::min(rate, _refreshRate);
  return Duration{1.0 / rate};
}

void FramePacer::Watch(Clock::time_point began) {
  if (_lastBegan != Clock::time_point{}) _intervals.push_back(Duration(began - _lastBegan).count());
  _lastBegan = began;
  if (_keepsTime || _intervals.size() < kWatchedFrames) return;
  std::ranges::nth_element(_intervals, _intervals.begin() + kWatchedFrames / 2);
  const double middle = _intervals[kWatchedFrames / 2];
  _intervals.clear();
  _keepsTime = middle < kUnpacedShare / _refreshRate;
}

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point began) {
  Watch(began);
  const auto period = std::chrono::duration_cast<Clock::duration>(Period());
  // Each deadline follows the last one, not the moment a frame happened to begin, so frames stay evenly
  // apart.
  _deadline += period;
  if (began > _deadline + period * kLateRestartPeriods || began + period < _deadline)
    _deadline = began + period;
  return _deadline;
}

}  // namespace engine
