/*
 * Runs students through a school day in a small yard and checks the routine that drives them:
 * morning stops, lunch, going home, following the player, fleeing as a witness, and being talked
 * to, killed or moved as a body. Build fills a Class as the Stage sets up its scene, so a Class is
 * declared before its Stage and outlives it. The tests change the phase of the day, call the
 * routine or press keys, step frames, and read the agent's speed, the animator's flags and the
 * game's flags. Some of those flags are static and outlast a single Stage.
 */
#include "game/students/NpcMain.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/Movement.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/RivalScript.h"
#include "game/murder/Carry.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/PullRagdoll.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/Prompt.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"
#include "support/ClassYard.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::ClassYard;
using support::Stage;

constexpr Vec3 kStart{-12, 0, -6};
constexpr Vec3 kFriends{-2, 0, -2};
constexpr Vec3 kDesk{-10, 0, -10};
constexpr Vec3 kLunch{8, 0, -10};
// Longer than any walk across the yard.
constexpr double kWalkSeconds = 40;

// Students in the yard, and the player, who stands aside unless a test moves her.
struct Class {
  ClassYard yard;
  std::vector<content::Student> students;

  game::NpcMain& Routine(std::size_t student = 0) const { return *students.at(student).routine; }
  Object& Root(std::size_t student = 0) const { return *students.at(student).root; }
  NavAgent& Agent(std::size_t student = 0) const { return Root(student).Require<NavAgent>(); }
  Animator& Anim(std::size_t student = 0) const { return *Routine(student)._anim; }
  bool IsNear(const Vec3& place, std::size_t student = 0, float metres = 1) const {
    return Distance(Root(student).Position(), place) < metres;
  }
};

using Days = std::vector<content::spots::StudentDay>;

// The days are copied into the returned function, but the school is held by reference and must
// still exist when the scene is built. The student at index n gets days[n] and the looks of
// classmate n + 1, which keeps the indexes used by Class in step with the list.
std::function<void(Scene&)> Build(Class& school, Days days) {
  return [&school, days](Scene& scene) {
    // This flag is static, so a test that ended with her armed would otherwise change how the
    // prompts fill in the next one.
    game::WeaponInventory::isArmed = false;
    school.yard = support::BuildClassYard(scene);
    for (std::size_t day = 0; day < days.size(); ++day) {
      school.students.push_back(
          support::AddStudent(school.yard, support::Classmate(static_cast<int>(day) + 1), days[day]));
    }
  };
}

content::spots::StudentDay Day(std::vector<Vec3> route, Vec3 start = kStart, Vec3 desk = kDesk,
                               Vec3 lunch = kLunch) {
  return support::DayIn(start, std::move(route), kFriends, desk, lunch);
}

// The lengths of the pauses on the way to the chat spot, in seconds.
std::vector<double> PausesOnTheWay(Stage& stage, const Class& school, const Vec3& chatSpot) {
  std::vector<double> pauses;
  double pausedSince = -1;
  const bool arrived = stage.WaitUntil(
      [&] {
        // A pause is taken as a speed of exactly 0. Its length is recorded when the speed comes
        // back, so a pause still running on arrival is not counted.
        const bool paused = school.Agent().speed == 0;
        if (paused && pausedSince < 0) pausedSince = stage.Now();
        if (!paused && pausedSince >= 0) {
          pauses.push_back(stage.Now() - pausedSince);
          pausedSince = -1;
        }
        return school.IsNear(chatSpot, 0, 0.5f);
      },
      kWalkSeconds);
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // the pauses.
  EXPECT_TRUE(arrived);
  return pauses;
}

TEST(NpcMain, PausesAtEachStopOfTheMorningButTheChatSpot) {
  struct Case {
    std::vector<Vec3> route;
    std::size_t pauses;
  };
  // The last place in a route is the chat spot, so three stops give two pauses and a single stop
  // gives none.
  const Case cases[] = {{{{-8, 0, -6}, {-4, 0, -8}, {-2, 0, -5}}, 2}, {{{-2, 0, -5}}, 0}};
  for (const Case& route : cases) {
    Class school;
    Stage stage{Build(school, {Day(route.route)})};
    const std::vector<double> pauses = PausesOnTheWay(stage, school, route.route.back());
    ASSERT_EQ(pauses.size(), route.pauses);
    for (const double pause : pauses) EXPECT_NEAR(pause, 3, 0.05);
    // After a pause she walks on at 1 m/s; with none she keeps her first pace.
    EXPECT_EQ(school.Agent().speed, route.pauses ? 1.0f : 1.2f);
    stage.Wait(2);
    EXPECT_EQ(school.Anim().GetFloat("Chat"), school.Routine()._chatFloat);
    const float towardFriends = YawOf(kFriends - school.Root().Position());
    EXPECT_NEAR(DeltaAngle(school.Root().Yaw(), towardFriends), 0, 5);
  }
}

TEST(NpcMain, ARivalHurriesOverLongStretchesAndNeverPauses) {
  Class school;
  Stage stage{[&](Scene& scene) {
    Build(school, {Day({{-10, 0, -6}, {10, 0, -8}, {12, 0, -8}})})(scene);
    // The student exists once Build's function has run, so the rival part is added after it, still
    // within the setup of the scene.
    school.Root().Add<game::RivalScript>();
  }};
  stage.Frame();
  EXPECT_EQ(school.Agent().speed, 1) << "on her way to the first stop";
  // The second stop is about 20 m from the first, a stretch she covers at 3 m/s. By the time she
  // is within 11 m of it she is back to 1.
  ASSERT_TRUE(stage.WaitUntil([&] { return school.Routine().WaypointInt == 2; }, kWalkSeconds));
  stage.Frame();
  EXPECT_EQ(school.Agent().speed, 3);
  ASSERT_TRUE(stage.WaitUntil([&] { return school.IsNear({10, 0, -8}, 0, 11); }, kWalkSeconds));
  stage.Frame();
  EXPECT_EQ(school.Agent().speed, 1);
}

TEST(NpcMain, AtLunchEveryoneSetsOutFromTheirDeskAndSitsFacingTheView) {
  Class school;
  // Three separate desks, so a student wrongly sent to her own would show up as a change of
  // position.
  Stage stage{Build(school, {Day({kFriends}), Day({kFriends}, kStart, {-10, 0, -12}, {10, 0, -12}),
                             Day({kFriends}, kStart, {-8, 0, -12}, {10, 0, -8})})};
  stage.Wait(1);
  // One has run off, and one is dead: neither goes to their desk.
  school.Routine(1).GoAway(true);
  school.Root(2).Require<game::KillScriptSolo>().InstaKill();
  const Vec3 fled = school.Root(1).Position();
  const Vec3 fallen = school.Root(2).Position();

  school.yard.dayCycle->ChangeTime(game::phase::kLunchTime);
  stage.Frame();
  // Within two frames of the change she stands at her desk with the agent switched off. A second
  // later it is on again for the walk to lunch, 18 m away.
  stage.Frame();
  EXPECT_TRUE(school.IsNear(kDesk, 0, 0.01f));
  EXPECT_FALSE(school.Agent().IsEnabled());
  EXPECT_TRUE(school.IsNear(fled, 1, 0.5f));
  EXPECT_TRUE(school.IsNear(fallen, 2, 0.01f));
  stage.Wait(1);
  EXPECT_TRUE(school.Agent().IsEnabled());

  ASSERT_TRUE(stage.WaitUntil([&] { return school.Anim().GetBool("Sit"); }, kWalkSeconds));
  stage.Wait(2);
  EXPECT_TRUE(school.IsNear(kLunch, 0, 0.5f));
  EXPECT_NEAR(DeltaAngle(school.Root().Yaw(), 0), 0, 1) << "facing the view, 3 m to the north";
}

TEST(NpcMain, AfterSchoolAllButTheSenpaiGoHomeWithoutCallingThePolice) {
  Class school;
  Stage stage{[&](Scene& scene) {
    Build(school, {Day({kFriends}), Day({kFriends}, kStart, {-10, 0, -12}), Day({kFriends})})(scene);
    school.Root(2).Add<game::Senpai>();
  }};
  stage.Wait(2);
  school.yard.dayCycle->ChangeTime(game::phase::kAfterSchool);
  // The Ref turns false when the object is destroyed, which lets the wait below see that she is
  // gone.
  const Ref<Object> leaver = school.Root(0);
  ASSERT_TRUE(stage.WaitUntil([&] { return school.Routine(0)._goAway && school.Agent().IsEnabled(); }, 2));
  stage.Frame();
  EXPECT_EQ(school.Agent().speed, 1);
  ASSERT_TRUE(stage.WaitUntil([&] { return !leaver; }, kWalkSeconds));
  // A witness who reaches the gate calls the police; a student who simply goes home must not.
  EXPECT_FALSE(school.yard.police->isPoliceCalled);

  EXPECT_FALSE(school.Routine(2)._goAway);
  EXPECT_TRUE(school.Anim(2).GetBool("Sit"));
  EXPECT_TRUE(school.IsNear(kDesk, 2, 0.01f));
  EXPECT_NEAR(DeltaAngle(school.Root(2).Yaw(), -90), 0, 1) << "facing the board";
  // The day can still change with some of the class gone.
  school.yard.dayCycle->ChangeTime(game::phase::kLunchTime);
  // Getting through this second is itself the check: student 0 is already destroyed when the phase
  // changes again.
  stage.Wait(1);
}

TEST(NpcMain, AFollowerKeepsCloseWalkingOrRunning) {
  struct Case {
    float gap;
    float speed;
  };
  // At 1.2 m she is close enough to stand still, at 3 m she walks at 1, and at 7 m she runs at 4.
  const Case cases[] = {{1.2f, 0}, {3, 1}, {7, 4}};
  for (const Case& following : cases) {
    Class school;
    Stage stage{Build(school, {Day({kFriends})})};
    stage.Frame();
    // Set by hand, which skips the conversation that would normally lead here; Request below goes
    // the whole way.
    school.Routine().isFollowPlayer = true;
    school.yard.player->SetPosition(school.Root().Position() + Vec3{0, 0, following.gap});
    stage.Frame();
    EXPECT_EQ(school.Agent().speed, following.speed) << following.gap;
    if (following.speed > 0) {
      EXPECT_LT(Distance(school.Agent().Destination(), school.yard.player->Position()), 0.01f);
    }
  }
}

TEST(NpcMain, NoOneFollowsHerOnceTheFollowerLeaves) {
  // In order: frightened off, sent home, destroyed, killed. The index printed on a failure points
  // into this list.
  const std::function<void(Class&, Stage&)> leavings[] = {
      [](Class& school, Stage&) { school.Routine().GoAway(true); },
      [](Class& school, Stage&) { school.yard.dayCycle->ChangeTime(game::phase::kAfterSchool); },
      [](Class& school, Stage&) { school.Root().Destroy(); },
      [](Class& school, Stage&) { school.Root().Require<game::KillScriptSolo>().InstaKill(); },
  };
  for (std::size_t leaving = 0; leaving < std::size(leavings); ++leaving) {
    Class school;
    Stage stage{Build(school, {Day({kFriends})})};
    stage.Frame();
    school.Routine().isFollowPlayer = true;
    // A granted request leaves both the student's own flag and this game-wide one set, so both are
    // set here. The game-wide one has to be released however she leaves, even when her object is
    // destroyed and can no longer be asked.
    game::ConfigGame::isNpcFollow = true;
    leavings[leaving](school, stage);
    stage.Wait(1.5);
    EXPECT_FALSE(game::ConfigGame::isNpcFollow) << leaving;
  }
}

// She walks up to a student and asks them, through a real conversation, to come along.
struct Request {
  Class school;
  // Declared after the school, so it is destroyed first, while the Class its scene was built into
  // still exists.
  std::unique_ptr<Stage> stage;

  game::TalkNpc& Talk() const { return school.Root().Require<game::TalkNpc>(); }

  // Holds "Interact" on the student until the choices are open, then asks with D.
  void Ask() {
    stage = std::make_unique<Stage>(Build(school, {Day({kFriends})}));
    stage->Wait(3);
    // Places the player 0.9 m in front of her, on the side she is facing, so that the held key
    // reaches her prompt.
    school.yard.player->SetPosition(school.Root().Position() + school.Root().Forward() * 0.9f);
    stage->Key("E", true);
    ASSERT_TRUE(stage->WaitUntil([&] { return Talk().isTalking; }, 2));
    stage->Key("E", false);
    ASSERT_TRUE(stage->WaitUntil([&] { return Talk().isChat; }, 3));
    stage->TapKey("D");
    // The flag can turn true before the conversation has closed, so isTalking may still be set
    // when Ask returns. The tests below use that gap to frighten or kill her.
    ASSERT_TRUE(stage->WaitUntil([&] { return game::ConfigGame::isNpcFollow; }, 3));
  }
};

TEST(NpcMain, AStudentAskedToFollowComesAlongAsSheWalksAway) {
  Request request;
  request.Ask();
  Stage& stage = *request.stage;
  ASSERT_TRUE(stage.WaitUntil([&] { return !request.Talk().isTalking; }, 10));
  EXPECT_TRUE(request.school.Routine().isFollowPlayer);
  EXPECT_TRUE(game::ConfigGame::isNpcFollow);
  // Running backwards for two seconds opens a gap of more than 5 m, which puts her in the running
  // range. She comes to rest again once she is within about 1.6 m.
  stage.Key("Left Shift", true);
  stage.Key("S", true);
  stage.Wait(2);
  stage.Key("S", false);
  stage.Key("Left Shift", false);
  EXPECT_GT(game::Distance(*request.school.yard.player, request.school.Root()), 5);
  stage.Frame();
  EXPECT_EQ(request.school.Agent().speed, 4) << "running to catch up";
  ASSERT_TRUE(stage.WaitUntil(
      [&] { return game::Distance(*request.school.yard.player, request.school.Root()) <= 1.6f; }, 10));
  stage.Wait(1);
  EXPECT_EQ(request.school.Agent().speed, 0);
}

TEST(NpcMain, AFollowCutShortByAFrightLeavesNoFollower) {
  Request request;
  request.Ask();
  Stage& stage = *request.stage;
  // The request is granted but the conversation is still closing. Its end must not bring the
  // follow back after the fright has cancelled it, so the flags are read one frame after the talk
  // is over.
  request.school.Routine().GoAway(true);
  ASSERT_TRUE(stage.WaitUntil([&] { return !request.Talk().isTalking; }, 10));
  stage.Frame();
  EXPECT_FALSE(game::ConfigGame::isNpcFollow);
  EXPECT_FALSE(request.school.Routine().isFollowPlayer);
  EXPECT_FALSE(game::ConfigGame::isInteracting);
}

TEST(NpcMain, AStudentKilledWhileAskedToFollowLeavesNoFollower) {
  Request request;
  request.Ask();
  // Death falls into the same gap as the fright above, and again both flags are read after the
  // talk has ended, when a late write would show.
  request.school.Root().Require<game::KillScriptSolo>().InstaKill();
  ASSERT_TRUE(request.stage->WaitUntil([&] { return !request.Talk().isTalking; }, 10));
  request.stage->Frame();
  EXPECT_FALSE(game::ConfigGame::isNpcFollow);
  EXPECT_FALSE(request.school.Routine().isFollowPlayer);
}

TEST(NpcMain, AWitnessScreamsStaresAtHerThenRunsToTheGateAndCallsThePolice) {
  Class school;
  Stage stage{Build(school, {Day({kFriends})})};
  stage.Wait(1);
  const Ref<Object> witness = school.Root();
  // The player is put 3 m toward +x, which is a yaw of 90 degrees; the stare is measured against
  // that below.
  school.yard.player->SetPosition(school.Root().Position() + Vec3{3, 0, 0});
  school.Routine().GoAway(true);
  EXPECT_TRUE(school.Root().Require<game::KillScriptSolo>()._audio->IsPlaying());
  EXPECT_FALSE(school.Root().Require<game::TalkNpc>().IsEnabled());
  // The stare lasts 5 seconds, so it is checked just before the end, at 4.9, and just after it, at
  // 5.1.
  stage.Wait(4.9);
  EXPECT_TRUE(school.Anim().GetBool("Scary"));
  EXPECT_EQ(school.Agent().speed, 0);
  EXPECT_NEAR(DeltaAngle(school.Root().Yaw(), 90), 0, 1) << "staring at her";
  stage.Wait(0.2);
  EXPECT_FALSE(school.Anim().GetBool("Scary"));
  EXPECT_EQ(school.Agent().speed, 4);
  ASSERT_TRUE(stage.WaitUntil([&] { return school.yard.police->isPoliceCalled; }, kWalkSeconds));
  EXPECT_TRUE(school.IsNear(ClassYard::kExit));
  // She is removed 3 seconds after the call, again checked from both sides, at 2.9 and 3.1.
  stage.Wait(2.9);
  EXPECT_TRUE(witness);
  stage.Wait(0.2);
  EXPECT_FALSE(witness);
}

TEST(NpcMain, ABodyAtTheGateStaysThereAndStillCallsThePolice) {
  Class school;
  Stage stage{Build(school, {Day({kFriends})})};
  stage.Frame();
  school.Routine().GoAway(true);
  // She is killed after her flight has been set off and then moved to the gate as a body. The call
  // is still made there, but the removal that follows for a living witness must not happen.
  school.Root().Require<game::KillScriptSolo>().InstaKill();
  school.Root().SetPosition(ClassYard::kExit);
  stage.Frame();
  EXPECT_TRUE(school.yard.police->isPoliceCalled);
  // Longer than the 3 seconds after which a living witness is gone.
  stage.Wait(4);
  EXPECT_TRUE(school.Root().IsActive());
}

TEST(NpcMain, AStareAtABodyThatIsGoneHoldsStill) {
  Class school;
  Stage stage{Build(school, {Day({kFriends})})};
  stage.Frame();
  Object& body = school.yard.scene->Create("Body", school.Root().Position() + Vec3{-2, 0, 0});
  // GoAway(false) has her stare at _deadBodyFound, where GoAway(true) in the witness test had her
  // stare at the player. The body lies toward -x, a yaw of -90.
  school.Routine()._deadBodyFound = body;
  school.Routine().GoAway(false);
  stage.Frame();
  EXPECT_NEAR(DeltaAngle(school.Root().Yaw(), -90), 0, 1);
  body.Destroy();
  // This second is still within the 5 of the stare, so its frames run with the body already
  // destroyed. Her yaw has to stay where it was, and ReactTime has to stay set.
  stage.Wait(1);
  EXPECT_NEAR(DeltaAngle(school.Root().Yaw(), -90), 0, 1);
  EXPECT_TRUE(school.Routine().ReactTime);
}

TEST(NpcMain, HoldingAButtonOnTheLivingTalksOrKillsAndOnABodyDragsOrCarries) {
  Class school;
  Stage stage{Build(school, {Day({kFriends})})};
  stage.Frame();
  game::NpcMain& routine = school.Routine();
  // What one frame's hold adds to the meter, which the meter's own drain leaves alone while a button is held.
  const auto riseInAFrame = [&] {
    // Zeroed first, so that what is returned is the rise of a single call and not a running sum.
    game::Prompt::_promptFloat = 0;
    routine.ActivePrompt();
    return game::Prompt::_promptFloat;
  };
  // Holds until the meter is full and its action has started; an action may empty the meter as it starts.
  const auto holdUntilFull = [&] {
    game::Prompt::_promptFloat = 0;
    for (int frame = 0; frame < 120; ++frame) {
      stage.Frame();
      // Read after the frame and just before the hold, so that a drop during the frame is not
      // mistaken for an action emptying the meter.
      const float before = game::Prompt::_promptFloat;
      routine.ActivePrompt();
      if (game::Prompt::_promptFloat >= 1 || game::Prompt::_promptFloat < before) return;
    }
    ADD_FAILURE() << "the meter never filled";
  };
  // 7.5 a second on the living and 4.5 on the dead; a weapon in her hand fills it at once.
  EXPECT_NEAR(riseInAFrame(), 7.5f / 60, 1e-4f);
  EXPECT_FALSE(routine.IsDead());
  game::WeaponInventory::isArmed = true;
  // The kill happens inside this call: no frame passes before IsDead is read on the next line.
  EXPECT_GE(riseInAFrame(), 1);
  EXPECT_TRUE(routine.IsDead());
  // Put away again, so that the slower rise on a body can be measured without the weapon filling
  // the meter.
  game::WeaponInventory::isArmed = false;

  auto& carry = school.Root().Require<game::Carry>();
  auto& drag = school.Root().Require<game::PullRagdoll>();
  stage.Key("E", true);
  // E drags and R carries. Held together they still fill the meter but start neither; letting go
  // of E then leaves R alone to carry.
  stage.Key("R", true);
  EXPECT_NEAR(riseInAFrame(), 4.5f / 60, 1e-4f);
  holdUntilFull();
  EXPECT_FALSE(carry.isCarry || drag.isDrag) << "both buttons at once do nothing";
  stage.Key("E", false);
  holdUntilFull();
  EXPECT_TRUE(carry.isCarry);
  holdUntilFull();
  EXPECT_FALSE(carry.isCarry) << "the same button puts the body down";
  stage.Key("R", false);
  stage.Key("E", true);
  holdUntilFull();
  EXPECT_TRUE(drag.isDrag);
  stage.Key("E", false);
}

TEST(NpcMain, ABodyOnTheMoveShowsWhereToDropIt) {
  Class school;
  Stage stage{Build(school, {Day({kFriends})})};
  stage.Frame();
  school.Root().Require<game::KillScriptSolo>().InstaKill();
  auto& carry = school.Root().Require<game::Carry>();
  // The carry is started directly and not through a held button, so CarryPrompt is seen to follow
  // the carry itself.
  carry.StartCarry();
  stage.Frame();
  ASSERT_TRUE(school.Routine().CarryPrompt);
  carry.StopCarry();
  stage.Frame();
  EXPECT_FALSE(school.Routine().CarryPrompt);
}

}  // namespace
