// The clocks only show the time of day: the one on screen that creeps on from the scene's hour at the scene's
// pace, the twelve-hour one that every scene starts at seven, and the wall clocks and the gateway, which
// follow the day's phase.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/frame/ClockSchool.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/DoorColliderAfterSchool.h"
#include "game/frame/TimeNow.h"
#include "game/frame/TimeScript.h"
#include "support/Stage.h"

namespace game {
namespace {

using support::Stage;

// A little more than a frame, to see past the frame in which something is due.
constexpr double kMoment = 0.05;

struct ShownTime {
  int hour;
  int tens;
  int units;
};

TimeNow& AddTimeNow(Scene& scene, const ShownTime& start, float secondsInMinute) {
  Object& clock = scene.Create("Clock");
  auto& shown = clock.Add<TimeNow>();
  shown.HourInt = start.hour;
  shown.FirstMinSlot = start.tens;
  shown.SecondMinSlot = start.units;
  shown.SecondsInMin = secondsInMinute;
  shown.textTime = clock.Add<Label>();
  return shown;
}

TEST(TimeNow, CountsAMinuteAtTheScenesPaceAndStopsAtFive) {
  struct Case {
    const char* what;
    ShownTime start;
    float secondsInMinute;
    double seconds;
    std::string shown;
  };
  const Case cases[] = {
      {"a minute a second", {8, 0, 5}, 1, 3 + 3 * kMoment, "8:08AM"},
      {"a slower scene", {8, 0, 5}, 2, 4 + 2 * kMoment, "8:07AM"},
      {"into the next ten minutes", {8, 0, 9}, 1, 1 + kMoment, "8:10AM"},
      {"into the next hour", {9, 5, 9}, 1, 1 + kMoment, "10:00AM"},
      {"noon is afternoon", {11, 5, 9}, 1, 1 + kMoment, "12:00PM"},
      {"the afternoon counts on past twelve", {13, 4, 4}, 1, 1 + kMoment, "13:45PM"},
      {"five is the end of the day", {16, 5, 9}, 1, 5, "17:00PM"},
  };
  for (const Case& check : cases) {
    TimeNow* shown = nullptr;
    Stage stage{[&](Scene& scene) { shown = &AddTimeNow(scene, check.start, check.secondsInMinute); }};
    ConfigGame::GlobalTimeScale = 1;
    stage.Wait(check.seconds);
    EXPECT_EQ(shown->textTime->Text(), check.shown) << check.what;
  }
}

TEST(TimeNow, StandsStillWhileTheGameIsStopped) {
  TimeNow* shown = nullptr;
  Stage stage{[&](Scene& scene) { shown = &AddTimeNow(scene, {8, 3, 0}, 1); }};
  ConfigGame::GlobalTimeScale = 0;
  stage.Wait(5);
  EXPECT_EQ(shown->textTime->Text(), "8:30AM");
  // The minute that fell due while it stood comes at once, and the next a minute after it.
  ConfigGame::GlobalTimeScale = 1;
  stage.Frame();
  EXPECT_EQ(shown->textTime->Text(), "8:31AM");
  stage.Wait(1 - kMoment);
  EXPECT_EQ(shown->textTime->Text(), "8:31AM");
  stage.Wait(2 * kMoment);
  EXPECT_EQ(shown->textTime->Text(), "8:32AM");
}

// Game time counts from the start of the app, and a clock's last minute from 0, so a clock in a scene that
// comes later is a minute on from its first frame.
SceneBuild BuildClock(TimeNow** shown, Scene& scene) {
  *shown = &AddTimeNow(scene, {8, 0, 0}, 2);
  co_return;
}

TEST(TimeNow, InASceneThatComesLaterTheFirstFrameAddsAMinute) {
  Stage stage{[](Scene&) {}};
  stage.Wait(5);
  TimeNow* shown = nullptr;
  stage.LoadCustom([&shown](Scene& scene) { return BuildClock(&shown, scene); });
  ConfigGame::GlobalTimeScale = 1;
  stage.Frame();
  EXPECT_EQ(shown->textTime->Text(), "8:01AM");
  stage.Wait(2 - kMoment);
  EXPECT_EQ(shown->textTime->Text(), "8:01AM");
}

// A class moves the day on, and the clock on screen with it: to the bell of the new phase, from which it
// counts on a minute at a time. A text that is no phase leaves it counting where it was.
TEST(TimeNow, StartsAgainFromTheBellOfEachNewPhase) {
  struct Case {
    std::string_view dayPhase;
    std::string bell;
    std::string minuteLater;
  };
  const Case cases[] = {
      {phase::kLunchTime, "12:00PM", "12:01PM"},
      {phase::kAfterSchool, "16:00PM", "16:01PM"},
      {"Detention", "8:03AM", "8:04AM"},
  };
  for (const Case& check : cases) {
    TimeNow* shown = nullptr;
    Stage stage{[&](Scene& scene) {
      DayCycle::CurrentTime = phase::kBeforeClass;
      shown = &AddTimeNow(scene, {8, 0, 0}, 1);
    }};
    ConfigGame::GlobalTimeScale = 1;
    stage.Wait(3 + kMoment);
    DayCycle::CurrentTime = check.dayPhase;
    stage.Frame();
    EXPECT_EQ(shown->textTime->Text(), check.bell) << check.dayPhase;
    stage.Wait(1 - 2 * kMoment);
    EXPECT_EQ(shown->textTime->Text(), check.bell) << check.dayPhase << ": the minute counts from the bell";
    stage.Wait(3 * kMoment);
    EXPECT_EQ(shown->textTime->Text(), check.minuteLater) << check.dayPhase;
  }
  DayCycle::CurrentTime.clear();
}

TEST(TimeScript, StartsEverySceneAtSevenAndTurnsToTheAfternoonAtNoon) {
  TimeScript* clock = nullptr;
  Stage stage{[&](Scene& scene) {
    Object& owner = scene.Create("Clock");
    clock = &owner.Add<TimeScript>();
    clock->HourText = owner.Add<Label>();
    // Whatever the scene left it at.
    clock->Hours = 3;
    clock->AMPM = "PM";
  }};
  const auto shows = [&] { return clock->HourText->Text(); };
  stage.Frame();
  EXPECT_EQ(shows(), "7:00 AM");
  // A minute is 15 seconds of game time, and only counts once they are past.
  stage.Wait(15 - kMoment);
  EXPECT_EQ(shows(), "7:00 AM");
  stage.Wait(2 * kMoment);
  EXPECT_EQ(shows(), "7:01 AM");

  struct Case {
    int hours;
    int minutes;
    std::string next;
  };
  for (const Case& check :
       {Case{9, 9, "9:10 AM"}, Case{11, 59, "12:00 PM"}, Case{12, 59, "1:00 PM"}, Case{1, 0, "1:01 PM"}}) {
    clock->Hours = check.hours;
    clock->Minutes = check.minutes;
    clock->Seconds = 0;
    stage.Wait(15 + kMoment);
    EXPECT_EQ(shows(), check.next) << check.hours << ":" << check.minutes;
  }
}

TEST(TimeScript, FollowsTheGamesClock) {
  TimeScript* clock = nullptr;
  Stage stage{[&](Scene& scene) { clock = &scene.Create("Clock").Add<TimeScript>(); }};
  stage.Use<Time>().scale = 0;
  stage.Wait(20);
  EXPECT_EQ(clock->Minutes, 0);
  stage.Use<Time>().scale = 2;
  stage.Wait(7.5 + kMoment);
  EXPECT_EQ(clock->Minutes, 1);
}

// The wall clocks and the gateway's barrier follow the phase each frame; before the first change of the day
// the clocks keep the pose that the scene gave them.
TEST(ClockSchool, TurnsTheHandAtLunchAndAfterSchoolAndTheGatewayClosesAfterSchool) {
  struct Case {
    std::string_view phase;
    bool invert;
    float roll;
    bool closed;
  };
  constexpr float kScenePose = 120;
  for (const Case& check :
       {Case{phase::kBeforeClass, false, kScenePose, false}, Case{phase::kLunchTime, false, 0, false},
        Case{phase::kAfterSchool, false, 240, true}, Case{phase::kAfterSchool, true, -240, true},
        Case{"", false, kScenePose, false}}) {
    Object* hand = nullptr;
    std::vector<Collider*> barriers;
    Stage stage{[&](Scene& scene) {
      hand = &scene.Create("HourHand");
      hand->SetLocalRotation(Euler(0, 0, kScenePose));
      auto& clock = scene.Create("WallClock").Add<ClockSchool>();
      clock._hourHand = *hand;
      clock.invert = check.invert;
      Object& gateway = scene.Create("Gateway");
      gateway.Add<DoorColliderAfterSchool>();
      barriers = {&gateway.Add<BoxCollider>(Vec3{1}), &gateway.AddChild("Bar").Add<BoxCollider>(Vec3{1})};
    }};
    DayCycle::CurrentTime = check.phase;
    stage.Frame();
    const std::string what = std::string{check.phase} + (check.invert ? ", inverted" : "");
    EXPECT_LT(Distance(hand->LocalRotation() * kUp, Euler(0, 0, check.roll) * kUp), 1e-3f) << what;
    for (const Collider* barrier : barriers) EXPECT_EQ(barrier->IsEnabled(), check.closed) << what;
  }
}

}  // namespace
}  // namespace game
