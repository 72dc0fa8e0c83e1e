#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using Seconds = std::chrono::duration<double>;

constexpr double kRefresh = 1.0 / 60;
constexpr double kWork = 0.004;

Clock::time_point At(double seconds) {
  return Clock::time_point{std::chrono::duration_cast<Clock::duration>(Seconds{seconds})};
}
double SecondsOf(Clock::time_point at) { return Seconds(at.time_since_epoch()).count(); }

// A display: when a frame's swap, made at `swapped`, lets the game go on.
using Display = double (*)(double swapped);
double LetsThrough(double swapped) { return swapped; }
double HoldsToTheRefresh(double swapped) { return std::ceil(swapped / kRefresh - 1e-9) * kRefresh; }

// The times at which `frames` frames begin, each taking `work` seconds before its swap; the frame at `slow`
// takes `slowWork` instead, as a scene load does.
std::vector<double> Play(FramePacer& pacer, Display display, int frames, int slow = -1, double slowWork = 0) {
  std::vector<double> starts;
  double began = 1;
  for (int frame = 0; frame < frames; ++frame) {
    starts.push_back(began);
    const double done = display(began + (frame == slow ? slowWork : kWork));
    began = std::max(done, SecondsOf(pacer.NextStart(At(began))));
  }
  return starts;
}

// The intervals between the frames from `from` on.
std::vector<double> Intervals(const std::vector<double>& starts, std::size_t from) {
  std::vector<double> intervals;
  for (std::size_t at = from + 1; at < starts.size(); ++at) intervals.push_back(starts[at] - starts[at - 1]);
  return intervals;
}

TEST(FramePacer, KeepsTimeToTheRefreshWhereTheDisplayLetsFramesThrough) {
  FramePacer pacer;
  pacer.SetRates(60, 0);
  const std::vector<double> starts = Play(pacer, LetsThrough, 240);
  EXPECT_TRUE(pacer.KeepsTimeItself());
  for (const double interval : Intervals(starts, 60)) EXPECT_NEAR(interval, kRefresh, 1e-6);
}

TEST(FramePacer, LeavesADisplayThatPacesFramesToIt) {
  FramePacer pacer;
  pacer.SetRates(60, 0);
  const std::vector<double> starts = Play(pacer, HoldsToTheRefresh, 240);
  EXPECT_FALSE(pacer.KeepsTimeItself());
  for (const double interval : Intervals(starts, 1)) EXPECT_NEAR(interval, kRefresh, 1e-6);
}

TEST(FramePacer, KeepsToTheGamesOwnCapBelowTheRefresh) {
  for (const Display display : {LetsThrough, HoldsToTheRefresh}) {
    FramePacer pacer;
    pacer.SetRates(60, 30);
    const std::vector<double> starts = Play(pacer, display, 120);
    for (const double interval : Intervals(starts, 1)) EXPECT_NEAR(interval, 2 * kRefresh, 1e-6);
  }
}

// After a frame of two seconds the count starts afresh: no burst of frames to catch up.
TEST(FramePacer, ALongFrameIsNotCaughtUpWith) {
  FramePacer pacer;
  pacer.SetRates(60, 0);
  const std::vector<double> starts = Play(pacer, LetsThrough, 200, 100, 2.0);
  const std::vector<double> after = Intervals(starts, 101);
  EXPECT_GT(std::ranges::min(after), kRefresh - 1e-6);
}

}  // namespace
}  // namespace engine
