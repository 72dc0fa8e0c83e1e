// A witness runs for the gate and calls the police; they come when the countdown runs out, or at once at her
// next class, and blood on her decides what follows. The countdown itself never runs below nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "content/campus/Spots.h"
#include "engine/ui/Announcement.h"
#include "engine/ui/Label.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GoToHome.h"
#include "game/murder/BloodManager.h"
#include "game/murder/Countdown.h"
#include "game/murder/PoliceSchool.h"
#include "game/students/NpcMain.h"
#include "playtest/State.h"
#include "support/Bodies.h"
#include "support/Lure.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using game::PoliceSchool;

// Seconds: long enough for a witness to stare, run for the gate and make the call; the countdown that the
// school gives her, with the black screen after it; and the police's first tableau.
constexpr double kToTheCall = 90;
constexpr double kCountdown = 120;
constexpr double kBlackScreen = 2;
constexpr double kArrival = 5;
// Long enough to have seen the police's title, and short of the time to read a verdict.
constexpr double kTitleRead = 1;
// Where a ring of friends talks before class, each facing its middle.
constexpr Vec3 kSeaGarden{25, 0, 7};

enum class Ending { kBloodyAtTheDeadline, kWashedAtClass };

class CalledByAWitness : public testing::TestWithParam<Ending> {
 protected:
  // She takes the knife from the cooking club and, from behind, kills one of the friends who stand in the
  // sea garden before class, before the eyes of the others.
  CalledByAWitness() : driver({.scene = "School"}) {
    support::TakeWeapon(driver, "Knife");
    support::StepUpAndKill(driver, support::NearestClassmate(driver, kSeaGarden), "2", true);
    EXPECT_GT(game::BloodManager::_blood, 0);
  }

  void WaitForTheCall() {
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.The<PoliceSchool>().isPoliceCalled; }, kToTheCall));
    const auto leaving = driver.GetScene().FindAll<game::NpcMain>();
    EXPECT_TRUE(std::ranges::any_of(leaving, [](const game::NpcMain* student) { return student->_goAway; }))
        << "someone saw, and fled";
    driver.Frame();
    EXPECT_TRUE(driver.Shows("Police arrive in 01:59"));
  }

  ~CalledByAWitness() override { game::GoToHome::GoHome = false; }

  playtest::Driver driver;
};

TEST_P(CalledByAWitness, BloodAloneDecidesTheArrest) {
  WaitForTheCall();
  const bool bloody = GetParam() == Ending::kBloodyAtTheDeadline;
  if (bloody) {
    driver.Wait(kCountdown - 1);
    EXPECT_EQ(driver.SceneName(), "School");
    ASSERT_TRUE(driver.WaitForScene("PoliceScene", 1 + kBlackScreen + 0.1));
  } else {
    // She washes the blood off, and a class brings the police before it ends.
    support::Wash(driver);
    driver.GoTo("Desk");
    driver.Hold("Interact", 0.2);
    ASSERT_TRUE(driver.WaitForScene("PoliceScene", 2 + kBlackScreen + 0.1));
    EXPECT_EQ(game::DayCycle::CurrentTime, "Lunch Time") << "the class went on as the police came in";
    // She asked for an ad as she stood up, but it keeps off the police's title.
    driver.Wait(kTitleRead);
    const playtest::Json state = playtest::StateOf(driver);
    EXPECT_TRUE(state["ad"].is_null()) << "an ad came up over the police's arrival";
    EXPECT_THAT(state["texts"], testing::Contains("The police have arrived"));
  }
  EXPECT_EQ(PoliceSchool::PlayerWithBlood, bloody);
  EXPECT_EQ(PoliceSchool::bodiesInSchool, 1);
  EXPECT_EQ(PoliceSchool::BodiesInWater, 0);

  ASSERT_TRUE(driver.WaitForText("Police discover 1 bodies scattered around the school", kArrival + 0.1));
  // The ad that she asked for as she stood up from the class keeps off the police's findings.
  EXPECT_EQ(driver.Ad(), "");
  if (bloody) {
    ASSERT_TRUE(driver.WaitForText("Roviz has been arrested", 11));
    EXPECT_FALSE(driver.Shows("Continue"));
    driver.Click("Main menu");
    EXPECT_TRUE(driver.WaitForScene("MainMenu", 1));
  } else {
    ASSERT_TRUE(driver.WaitForText("The police did not find any murder weapon", 6));
    EXPECT_TRUE(driver.Shows("Continue"));
    EXPECT_FALSE(driver.Shows("Roviz has been arrested"));
    // Once the verdict has been read, the ad comes up over it; the verdict is still there when it goes.
    driver.Wait(Announcement::kReadSeconds - kTitleRead);
    EXPECT_EQ(driver.Ad(), "") << "an ad came up before the verdict could be read";
    driver.CloseAd();
    EXPECT_TRUE(driver.Shows("The police did not find any murder weapon"));
    // Free, she walks home through the evening city.
    driver.Click("Continue");
    ASSERT_TRUE(driver.WaitForScene("DEMO JAPAN", 2));
    EXPECT_TRUE(game::GoToHome::GoHome);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, CalledByAWitness,
                         testing::Values(Ending::kBloodyAtTheDeadline, Ending::kWashedAtClass),
                         [](const auto& info) {
                           return info.param == Ending::kBloodyAtTheDeadline ? "BloodyAtTheDeadline"
                                                                             : "WashedAtClass";
                         });

// The countdown alone: its police, a label and a black panel, as the school has them.
struct CountdownStage {
  explicit CountdownStage(float seconds)
      : stage([this, seconds](Scene& scene) {
          Object& root = scene.Create("Police");
          police = &root.Add<PoliceSchool>();
          police->BlackScreen = scene.Create("BlackScreen");
          police->BlackScreen->SetActive(false);
          Object& panel = scene.Create("Countdown");
          panel.SetActive(false);
          countdown = &panel.Add<game::Countdown>();
          countdown->countdownText = panel.Add<Label>();
          countdown->remainingTime = seconds;
          countdown->_policeSchool = police;
          police->_countdown = countdown;
        }) {}

  PoliceSchool* police = nullptr;
  game::Countdown* countdown = nullptr;
  support::Stage stage;
};

TEST(Countdown, ShowsMinutesAndSecondsLeft) {
  struct Reading {
    float seconds;
    std::string shown;
  };
  for (const Reading& reading : {Reading{75, "01:15"}, Reading{9.5f, "00:09"}, Reading{600, "10:00"}}) {
    CountdownStage police{reading.seconds + 1 / 60.f};
    police.police->CallPolice();
    police.stage.Frame();
    EXPECT_EQ(police.countdown->countdownText->Text(), "Police arrive in " + reading.shown);
  }
}

// However the time runs out, even from a countdown set at nothing or below, the police are sent for and the
// clock rests at 00:00, never showing less.
TEST(Countdown, BringsThePoliceWhenItRunsOut) {
  for (const float seconds : {0.f, 0.3f, 1 / 60.f, -5.f}) {
    SCOPED_TRACE(seconds);
    CountdownStage police{seconds};
    police.police->CallPolice();
    for (int frame = 0; frame < 30; ++frame) {
      police.stage.Frame();
      EXPECT_EQ(police.countdown->countdownText->Text().find('-'), std::string::npos);
    }
    EXPECT_TRUE(police.police->isPoliceArrived);
    EXPECT_TRUE(police.police->BlackScreen->IsActive());
    EXPECT_EQ(police.countdown->remainingTime, 0);
    EXPECT_EQ(police.countdown->countdownText->Text(), "Police arrive in 00:00");
  }
}

// A call after school goes unanswered: no countdown comes up.
TEST(Countdown, IsNotCalledAfterSchool) {
  CountdownStage police{kCountdown};
  game::DayCycle::CurrentTime = game::phase::kAfterSchool;
  police.police->CallPolice();
  police.stage.Frame();
  EXPECT_FALSE(police.police->isPoliceCalled);
  EXPECT_FALSE(police.countdown->Owner().IsActive());
}

}  // namespace
