/*
 * Checks the match clock by building a small stage with one Timer and its Label, running frames,
 * and reading back the text, the colour and the remaining time.
 */
#include "game/KillerRush/Timer.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

constexpr Color kRed{1, 0, 0, 1};

// The clock alone, with its label, as one frame of a match leaves it.
TEST(MatchClock, ReadsWholeMinutesAndSecondsAndNeverBelowNothing) {
  struct Case {
    float seconds;
    const char* shown;
    bool red;
  };
  // One frame passes before the label is read, so 75 has dropped just under 75 and shows 01:14.
  // Red starts once the shown seconds reach 10: 11.1 still reads 00:11, while 11 reads 00:10. A
  // clock that starts at zero or below never turns red, and minutes run on past 99.
  const Case cases[] = {
      {75, "01:14", false},    {61, "01:00", false}, {60, "00:59", false},
      {11.1f, "00:11", false}, {11, "00:10", true},  {0.01f, "00:00", true},
      {0, "00:00", false},     {-3, "00:00", false}, {6060, "100:59", false},
  };
  for (const Case& c : cases) {
    // Each case gets a new timer, since red lasts and would carry over into the next case.
    Ref<Timer> timer;
    Stage stage{[&](Scene& scene) {
      timer = scene.Create("Match").Add<Timer>();
      timer->text = scene.Create("Clock").Add<Label>();
      timer->remainingTime = c.seconds;
    }};
    stage.Frame();
    EXPECT_EQ(timer->text->Text(), c.shown) << c.seconds;
    EXPECT_EQ(timer->text->style.color == kRed, c.red) << c.seconds;
    EXPECT_GE(timer->remainingTime, 0) << c.seconds;
  }
}

TEST(MatchClock, OnceRedStaysRedAndStandsStillWhileSwitchedOff) {
  Ref<Timer> timer;
  Stage stage{[&](Scene& scene) {
    timer = scene.Create("Match").Add<Timer>();
    timer->text = scene.Create("Clock").Add<Label>();
    timer->remainingTime = 10.5f;
  }};
  stage.Frame();
  EXPECT_EQ(timer->text->style.color, kRed);
  timer->remainingTime = 30;
  stage.Wait(1);
  EXPECT_EQ(timer->text->Text(), "00:29");
  EXPECT_EQ(timer->text->style.color, kRed);

  timer->SetEnabled(false);
  stage.Wait(5);
  EXPECT_EQ(timer->text->Text(), "00:29");
  // Had the clock kept running while disabled, the five seconds would have left about 24.
  EXPECT_NEAR(timer->remainingTime, 29, 0.05f);
}

}  // namespace
}  // namespace game
