/*
 * Checks how sequences wait: in game time, in real time, or by the frame. A ticker counts each
 * wait that ends, and the tests compare that count with the stage's clock, with time frozen, and
 * after its component or object is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;

class Ticker final : public Component {
 public:
  template <class Wait>
  Sequence Tick(int times, Wait wait) {
    for (int time = 0; time < times; ++time) {
      co_await wait;
      ++ticks;
    }
  }

  // Half the waits are nested, and the rest are in a sequence that this one starts.
  Sequence TickForty() {
    Sequence firstHalf = Tick(20, Seconds{0.03f});
    co_await firstHalf;
    StartSequence(Tick(20, Seconds{0.03f}));
  }

  Sequence HideItself() {
    Owner().SetActive(false);
    ++ticks;
    co_await NextFrame{};
    ++ticks;
  }

  int ticks = 0;
};

void AddTicker(Scene& scene) { scene.Create("Ticker").Add<Ticker>(); }

TEST(Sequence, AChainOfWaitsKeepsTimeAtAnyFrameRate) {
  for (const int fps : {20, 30, 60, 144}) {
    Stage stage{AddTicker, {.fps = fps}};
    auto& ticker = stage.The<Ticker>();
    ticker.StartSequence(ticker.TickForty());
    ASSERT_TRUE(stage.WaitUntil([&] { return ticker.ticks == 40; }, 3));
    // Forty waits of 0.03 make 1.2 seconds. Rounding each up to a whole frame would take 2 seconds
    // at 20 fps.
    EXPECT_NEAR(stage.Now(), 1.2, 1.0 / fps) << fps;
  }
}

TEST(Sequence, OnlyRealTimeAndWaitsOfZeroGoOnWhileTheGameIsFrozen) {
  Stage stage{AddTicker};
  auto& ticker = stage.The<Ticker>();
  stage.Use<Time>().scale = 0;
  ticker.StartSequence(ticker.Tick(100, Seconds{0.1f}));
  ticker.StartSequence(ticker.Tick(1, Seconds{0}));
  ticker.StartSequence(ticker.Tick(2, RealSeconds{0.4f}));
  EXPECT_EQ(ticker.ticks, 0);
  stage.Frame();
  EXPECT_EQ(ticker.ticks, 1);
  stage.Wait(1);
  // One tick from the zero wait and two from real time, done after 0.8 seconds; the 0.1 second
  // waits add none.
  EXPECT_EQ(ticker.ticks, 3);
}

TEST(Sequence, OutlastsBeingSwitchedOffButNotItsObjectsDeactivation) {
  Stage stage{AddTicker};
  auto& ticker = stage.The<Ticker>();
  ticker.SetEnabled(false);
  ticker.StartSequence(ticker.Tick(100, NextFrame{}));
  stage.Frame();
  EXPECT_EQ(ticker.ticks, 1);

  ticker.StartSequence(ticker.HideItself());
  ticker.Owner().SetActive(true);
  stage.Wait(1);
  // HideItself ticks once before its wait. Showing the object again revives neither sequence.
  EXPECT_EQ(ticker.ticks, 2);
}

}  // namespace
