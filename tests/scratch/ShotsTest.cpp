/*
 * Plays out scenes in a small class yard and on the whole campus, then saves screenshots or prints
 * figures for a person to judge. The one assertion is in SitArrival, so the other tests pass
 * whatever the pictures show. Each test builds its own stage, lets time run, changes the phase of
 * the day or kills a student, and waits again before it looks. Aim sets the camera for the shots
 * that follow it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "game/frame/DayCycle.h"
#include "game/students/NpcMain.h"
#include "game/murder/KillScriptSolo.h"
#include "game/students/NpcFov.h"
#include "game/Tags.h"
#include "game/students/Senpai.h"
#include "game/murder/BloodManager.h"
#include "game/frame/GameOver.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/Stage.h"
#include "support/ClassYard.h"

namespace {

using namespace engine;

// Makes the camera at the first call in a scene and finds it by name afterwards, so later calls
// only move it. The view stays put until the next call, and does not follow anyone. The position
// is set before LookAt, because the direction depends on it.
void Aim(support::Stage& stage, Vec3 from, Vec3 at) {
  Object* found = stage.GetScene().FindNamed("ShotCamera");
  if (!found) { found = &stage.GetScene().Create("ShotCamera"); auto& c = found->Add<Camera>(); c.depth = 5; c.fieldOfView = 45; }
  Object& eye = *found;
  eye.SetPosition(from);
  eye.LookAt(at);
}

TEST(Scratch, YardShots) {
  support::ClassYard yard;
  std::vector<content::Student> students;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    // Five students start 2 m apart, from x = -12 to x = -4. Their second waypoints lie 72 degrees
    // apart on a circle of 0.95 m round (-4, 0, -6): for i = 1 that is about (-3.10, 0, -5.71).
    // The last points make a row from x = 4 to x = 7.84, which the lunch shot faces at x = 6.
    for (int i = 0; i < 5; ++i) {
      const float x = -12 + 2.0f * i;
      const float b = glm::radians(72.0f * i);
      students.push_back(support::AddStudent(yard, support::Classmate(i),
          support::DayIn({x, 0, -12}, {{x + 2, 0, -9}, Vec3{-4, 0, -6} + Vec3{std::sin(b), 0, std::cos(b)} * 0.95f}, {-4, 0, -6},
                         {-10, 0, -10 + 0.6f * i}, {4 + 0.96f * i, 0, -10})));
    }
  }, {.width = 1280, .height = 720}};
  // SHOTS names the folder for these pictures, with /tmp as the default. The other tests that take
  // shots write to /tmp regardless.
  const char* dir = getenv("SHOTS") ? getenv("SHOTS") : "/tmp";
  stage.Wait(1.5);
  // Reads the third student's position once. The second shot, 0.3 s later, keeps this view, so the
  // two show how far the walk has got between them.
  Aim(stage, {-6, 1.6f, -6}, students[2].root->Position() + Vec3{0, 0.9f, 0});
  stage.Shot(std::string(dir) + "/walk1.png");
  stage.Wait(0.3);
  stage.Shot(std::string(dir) + "/walk2.png");
  stage.Wait(12);
  Aim(stage, {-7, 1.7f, -9}, {-4, 0.9f, -6});
  stage.Shot(std::string(dir) + "/chat.png");
  // The routines need time to act on the new phase, hence the long wait before the shot.
  yard.dayCycle->ChangeTime(game::phase::kLunchTime);
  stage.Wait(20);
  Aim(stage, {6, 1.4f, -6}, {6, 0.6f, -10});
  stage.Shot(std::string(dir) + "/lunch.png");
}

}  // namespace
namespace {
// Catches the moment of sitting down: waits for the animator's "Sit" flag rather than for a set
// time, then takes a short series of pictures.
TEST(Scratch, SitArrival) {
  support::ClassYard yard;
  std::vector<content::Student> students;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    students.push_back(support::AddStudent(yard, support::Classmate(1),
        support::DayIn({-4, 0, -12}, {{-4, 0, -11}}, {-4, 0, -6}, {-6, 0, -10}, {0, 0, -10})));
  }, {.width = 1280, .height = 720}};
  stage.Wait(3);
  yard.dayCycle->ChangeTime(game::phase::kLunchTime);
  // Gives up after 20 s and ends the test, so no pictures are taken of somebody who never sat
  // down.
  ASSERT_TRUE(stage.WaitUntil([&] { return students[0].routine->_anim->GetBool("Sit"); }, 20));
  Aim(stage, {-1.5f, 1.0f, -7}, {-0.5f, 0.6f, -10});
  // Eight pictures 0.12 s apart, so sit7.png is taken 0.84 s after sit0.png.
  for (int i = 0; i < 8; ++i) {
    stage.Shot("/tmp/sit" + std::to_string(i) + ".png");
    stage.Wait(0.12);
  }
}
}
namespace {
// One student is killed about 3.6 m from another, and the one left alive is pictured after 2.5 s
// and again 4 s later.
TEST(Scratch, FleeAndBody) {
  support::ClassYard yard;
  std::vector<content::Student> students;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    students.push_back(support::AddStander(yard, support::Classmate(2), {4, 0, -6}, {4, 0, -2}));
    students.push_back(support::AddStander(yard, support::Classmate(3), {2, 0, -3}, {2, 0, 0}));
  }, {.width = 1280, .height = 720}};
  stage.Wait(1);
  // Puts the player about 2.2 m from the student who stays alive, before the kill.
  yard.player->SetPosition({5, 0, -8});
  students[1].root->Require<game::KillScriptSolo>().InstaKill();
  stage.Wait(2.5);
  Aim(stage, {7, 1.6f, -9}, {3.5f, 0.6f, -4.5f});
  stage.Shot("/tmp/stare.png");
  stage.Wait(4);
  // The position is read after the wait, so the camera faces wherever the student has got to by
  // then.
  Aim(stage, {0, 1.6f, -8}, students[0].root->Position() + Vec3{0, 0.9f, 0});
  stage.Shot("/tmp/run.png");
}
}
namespace {
TEST(Scratch, Fall) {
  support::ClassYard yard;
  std::vector<content::Student> students;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    students.push_back(support::AddStander(yard, support::Classmate(3), {2, 0, -3}, {2, 0, 0}));
  }};
  stage.Wait(1);
  auto& root = *students[0].root;
  students[0].root->Require<game::KillScriptSolo>().InstaKill();
  for (int i = 0; i < 5; ++i) {
    stage.Wait(0.5);
    // Prints the height of the hips beside whether the animator and the clip player are still
    // live, to tell a falling body from one that is still being posed.
    printf("hips y %.2f animator %d clip %d\n", students[0].body.hips->Position().y, root.Require<Animator>().IsLive(), root.Require<ClipPlayer>().IsLive());
    // Counts on each rigidbody sharing its object with a collider.
    for (auto* b : root.GetAllInChildren<Rigidbody>()) printf("  %s live %d kin %d col %d\n", b->Owner().Name().c_str(), b->IsLive(), b->isKinematic, b->Owner().Get<Collider>()->IsLive());
    break;
  }
}
}
namespace {
// Prints what a watching student can see of a body, step by step: the colliders near the eyes,
// what a ray towards the first of them hits, and the flags that the student's own sight and
// routine have set.
TEST(Scratch, SeaBody) {
  support::ClassYard yard;
  std::vector<content::Student> students;
  support::Stage stage{[&](Scene& scene) {
    yard = support::BuildClassYard(scene);
    students.push_back(support::AddStander(yard, support::Classmate(1), {-4,0,-11}, {-4,0,-7}));
    students.push_back(support::AddStander(yard, support::Classmate(2), {-7,0,-6}, {-7,0,-6}));
    // A component added by hand has no links yet, so it is given the yard's game over here, before
    // the first frame.
    students[0].root->Add<game::Senpai>()._gameOver = yard.gameOver;
  }};
  game::BloodManager::_blood = 1;
  stage.Frame();
  students[1].root->Require<game::KillScriptSolo>().InstaKill();
  // Without gravity the limbs are not pulled to the floor, which keeps the body higher in view.
  for (Rigidbody* limb : students[1].root->GetAllInChildren<Rigidbody>()) limb->useGravity = false;
  for (int i = 0; i < 5; ++i) {
    stage.Wait(0.5);
    // Gathers the colliders on layer 8 within 9 m of the eyes. The ray below goes to the first
    // one, so there has to be at least one.
    auto near = stage.GetScene().Use<Physics>().OverlapSphere(students[0].root->FindBelow("Eyes")->Position(), 9, MaskOf(8));
    auto& phys = stage.GetScene().Use<Physics>();
    Vec3 eye = students[0].root->FindBelow("Eyes")->Position();
    Vec3 tgt = near.front()->Owner().Position();
    // The two students start about 5.83 m apart on the floor, just inside the ray's 5.93 m. The
    // sphere reaches further, so a collider can be listed below while the ray prints "none".
    auto hit = phys.Raycast(eye, Normalized(tgt-eye), 5.93f, game::layer::kSightMask);
    printf("see body %d yaw %.1f goaway %d hit %s\n", students[0].root->Require<game::NpcFov>().canSeeBody, students[0].root->Yaw(), students[0].routine->_goAway, hit ? hit->collider->Owner().Name().c_str() : "none");
    printf("t %d n %zu hips %.2f %.2f %.2f\n", i, near.size(), students[1].body.hips->Position().x, students[1].body.hips->Position().y, students[1].body.hips->Position().z);
    for (auto* c : near) printf("   %s layer %d pos %.2f %.2f %.2f\n", c->Owner().Name().c_str(), c->Owner().Layer(), c->Owner().Position().x, c->Owner().Position().y, c->Owner().Position().z);
  }
}
}
#include "content/campus/Campus.h"
#include "content/scenes/school/Day.h"
#include "engine/navigation/NavMesh.h"
namespace {
TEST(Scratch, Campus) {
  content::School school;
  support::Stage stage{[&](Scene& scene) {
    // Assigns just the Walkable part of the school. The campus is filled in by the next line, and
    // the rest is left to the calls after it.
    static_cast<content::Walkable&>(school) = content::AddWalkable(scene, content::spots::kPlayerStart, content::ui::TouchLayout::kSchool);
    school.campus = content::AddCampus(scene);
    // Baked once the campus stands, so that its floors and walls are in the mesh, and before the
    // students are added. The box is 78 m by 61 m and 13.6 m high.
    scene.Use<NavMesh>().Bake({-38, -2.2f, -28}, {40, 11.4f, 33});
    content::AddSchoolDay(school);
    content::AddStudents(school);
  }, {.width = 1280, .height = 720}};
  stage.Wait(4);
  Aim(stage, {-4, 1.6f, -19}, {-4, 0.9f, -13});
  stage.Shot("/tmp/c_walk.png");
  stage.Wait(80);
  Aim(stage, {-13, 1.7f, 18.5f}, {-13, 0.9f, 22});
  stage.Shot("/tmp/c_chat.png");
  Aim(stage, {-9, 1.7f, -8}, {-9.5f, 0.9f, -11});
  stage.Shot("/tmp/c_chat2.png");
  // Both lunch shots show the same moment, as no time passes between them.
  school.dayCycle->ChangeTime(game::phase::kLunchTime);
  stage.Wait(80);
  school.player.root->SetPosition({-4, 0, 20});
  stage.Wait(0.5);
  Aim(stage, {-9.5f, 1.4f, 23}, {-8, 0.6f, 26});
  stage.Shot("/tmp/c_lunch.png");
  Aim(stage, {-13, 1.5f, -11}, {-13, 0.6f, -14.6f});
  stage.Shot("/tmp/c_lunch2.png");
  // The desk is pictured 6 s into this phase and the way home 46 s into it.
  school.dayCycle->ChangeTime(game::phase::kAfterSchool);
  stage.Wait(3);
  school.player.root->SetPosition({-20, 0, -2});
  stage.Wait(3);
  Aim(stage, {-25.5f, 1.5f, -4.5f}, {-23, 0.7f, -6.5f});
  stage.Shot("/tmp/c_desk.png");
  stage.Wait(40);
  Aim(stage, {-4, 1.8f, -20}, {-4, 0.8f, -26});
  stage.Shot("/tmp/c_home.png");
}
}
namespace {
// Follows the students who lunch around one spot on the campus and prints how near they get to
// their places.
TEST(Scratch, BenchDebug) {
  content::School school;
  support::Stage stage{[&](Scene& scene) {
    static_cast<content::Walkable&>(school) = content::AddWalkable(scene, content::spots::kPlayerStart, content::ui::TouchLayout::kSchool);
    school.campus = content::AddCampus(scene);
    scene.Use<NavMesh>().Bake({-38, -2.2f, -28}, {40, 11.4f, 33});
    content::AddSchoolDay(school);
    content::AddStudents(school);
  }};
  stage.Wait(80);
  school.dayCycle->ChangeTime(game::phase::kLunchTime);
  // Samples every 10 s, so t=0 is 10 s after lunch began and t=7 is 80 s after.
  for (int t = 0; t < 8; ++t) {
    stage.Wait(10);
    for (auto* s : school.Everyone()) {
      if (!s->root->IsActive()) continue;
      Vec3 l = s->routine->_lunchPosition->Position();
      // Keeps those whose place is within 2 m of (-8, 0, 26), the spot that c_lunch.png faces.
      if (Distance(l, {-8,0,26}) > 2) continue;
      Vec3 p = s->root->Position();
      // A speed near zero with distance remaining and "sit 0" means someone has stopped short of
      // their place.
      printf("t=%d %s pos %.2f %.2f %.2f lunch %.2f %.2f %.2f sit %d v %.3f rem %.2f\n", t, s->root->Name().c_str(), p.x,p.y,p.z, l.x,l.y,l.z, s->routine->_anim->GetBool("Sit"), glm::length(s->routine->_agent->Velocity()), s->routine->_agent->RemainingDistance());
    }
  }
}
}
