// The housekeeping of every scene she walks in: what a new scene clears, the kill-all outfit, and the day's
// move past students who have gone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/OrbitRig.h"
#include "engine/storage/SavedValues.h"
#include "game/customisation/NoticePush.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/murder/KillScriptSolo.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using game::ConfigGame;
using support::ClassYard;

struct Class {
  ClassYard yard;
  std::vector<content::Student> students;
};

std::function<void(Scene&)> Build(Class& room, int students) {
  return [&room, students](Scene& scene) {
    room.yard = support::BuildClassYard(scene);
    for (int index = 0; index < students; ++index) {
      const float x = -6.0f + 3.0f * static_cast<float>(index);
      room.students.push_back(
          support::AddStander(room.yard, support::Classmate(index), {x, 0, 8}, {x, 0, 12}));
    }
  };
}

TEST(ConfigGame, ANewSceneNeverOpensThroughThePhonesCamera) {
  ConfigGame::isCameraFPP = true;
  Class room;
  support::Stage stage{Build(room, 0)};
  stage.Frame();
  EXPECT_FALSE(ConfigGame::isCameraFPP);
  EXPECT_EQ(game::DayCycle::CurrentTime, "Before Class");
  EXPECT_EQ(ConfigGame::GlobalTimeScale, 1);
}

// The outfit is earned once the students present number today's kills and two: the senpai and one other.
TEST(ConfigGame, TheKillAllOutfitNeedsTheDaysKillsToLeaveTwoStanding) {
  struct Case {
    int students;
    int kills;
    bool granted;
  };
  for (const Case& test : {Case{2, 0, false}, Case{3, 0, false}, Case{3, 1, true}, Case{4, 1, false}}) {
    SCOPED_TRACE(testing::Message() << test.students << " students, " << test.kills << " kills");
    Class room;
    support::Stage stage{Build(room, test.students)};
    ConfigGame::KillCountInGame = test.kills;
    stage.Frame();
    EXPECT_EQ(game::ObjectiveClothes::KillAllStudents, test.granted);
    EXPECT_EQ(game::NoticePush::ActivePush, test.granted);
    EXPECT_EQ(stage.GetEngine().Use<SavedValues>().GetInt("KillAllStudents"), test.granted ? 1 : 0);
    game::ObjectiveClothes::KillAllStudents = false;
    game::NoticePush::ActivePush = false;
  }
}

TEST(ConfigGame, TheBellSendsThoseStillAtSchoolToTheirDesksAndPassesOverTheGone) {
  Class room;
  support::Stage stage{Build(room, 3)};
  stage.Wait(0.5);
  // Held still, the list of students keeps one who has since been removed.
  room.yard.config->SetEnabled(false);
  room.students[0].root->Destroy();
  room.students[1].root->Require<game::KillScriptSolo>().InstaKill();
  stage.Frame();
  ASSERT_EQ(room.yard.config->Students.size(), 3);
  ASSERT_FALSE(room.yard.config->Students[0]);
  room.yard.dayCycle->ChangeTime("After School");
  stage.Wait(0.5);
  EXPECT_TRUE(room.students[2].routine->_goAway);
  EXPECT_FALSE(room.students[1].routine->_goAway) << "the dead go nowhere";
}

}  // namespace

namespace {

// Whatever the player touched last decides which device the prompts show and the view answers to: a
// controller player who only walks with the left stick, or only presses a button, sees its buttons at once.
TEST(ConfigGame, TheLastDeviceTouchedIsTheOneThePromptsShow) {
  struct Touch {
    const char* what;
    std::function<void(playtest::Driver&)> use;
    bool controller;
  };
  const Touch touches[] = {
      {"the left stick",
       [](playtest::Driver& driver) {
         driver.Stick(Stick::kLeft, {0, 1});
       },
       true},
      {"a key", [](playtest::Driver& driver) { driver.Key("W", true); }, false},
      {"a face button", [](playtest::Driver& driver) { driver.Pad("a", true); }, true},
      {"the mouse",
       [](playtest::Driver& driver) {
         driver.MoveMouse({5, 0});
       },
       false},
  };
  playtest::Driver driver({.scene = "School", .chapter = 5});
  driver.Wait(0.5);
  for (const Touch& touch : touches) {
    SCOPED_TRACE(touch.what);
    touch.use(driver);
    driver.Wait(0.2);
    driver.Stick(Stick::kLeft, Vec2{0});
    driver.Key("W", false);
    driver.Pad("a", false);
    driver.Frame();
    EXPECT_EQ(ConfigGame::isController, touch.controller);
    EXPECT_EQ(driver.The<OrbitRig>().xAxis.inputName, touch.controller ? "Mouse X Joystick" : "Mouse X");
  }
}

}  // namespace
