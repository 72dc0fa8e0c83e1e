/*
 * Checks the students at two scales. The first tests build the school's whole cast into the class
 * yard and inspect it without playing the day: each student's rig, the places of their routines,
 * and how far they see against how far they are drawn. The last test puts ten students in the same
 * yard and plays whole days through chat, lunch and going home, with a DayWatch recording each of
 * them. Both builders write through references into objects that the test declares before its
 * Stage, so those objects outlive it.
 */
#include "content/scenes/school/Students.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/characters/Roster.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderable.h"
#include "game/Tags.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/frame/RivalScript.h"
#include "game/murder/Carry.h"
#include "game/murder/HipsNpc.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/PullRagdoll.h"
#include "game/player/PromptLook.h"
#include "game/students/NpcFov.h"
#include "game/students/NpcHeadIk.h"
#include "game/students/NpcMain.h"
#include "game/students/OptimizeNpc.h"
#include "game/students/Senpai.h"
#include "game/students/TalkNpc.h"
#include "support/ClassYard.h"
#include "support/DayWatch.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::ClassYard;
using support::Stage;

// The whole cast of the school, built into the yard around a stand-in for the rest of the school.
struct Cast {
  // The school borrows the player and the game over from the yard, so the two are kept together.
  ClassYard yard;
  content::School school;
};

// As the school lists them, without the rest of the school.
std::vector<content::Student*> Everyone(content::School& school) {
  // The six named characters come first, then the classmates. The pointers lead into the school
  // itself, so they hold only while its list of classmates does not grow.
  std::vector<content::Student*> everyone{&school.senpai, &school.femaleSenpai, &school.sakura,
                                          &school.dav,    &school.arisu,        &school.customRival};
  for (content::Student& classmate : school.classmates) everyone.push_back(&classmate);
  return everyone;
}

// The builder keeps a reference to the cast, which must therefore outlive the stage that runs it.
std::function<void(Scene&)> BuildCast(Cast& cast) {
  return [&cast](Scene& scene) {
    cast.yard = support::BuildClassYard(scene);
    // AddStudents gets nothing but the school, so the scene, the player's body and the game over
    // have to be in place before the call.
    cast.school.scene = &scene;
    cast.school.player.root = cast.yard.player;
    cast.school.player.body.head = cast.yard.setting.playerHead;
    cast.school.player.body.rightHand = cast.yard.setting.playerRightHand;
    cast.school.gameOver = cast.yard.gameOver;
    content::AddStudents(cast.school);
  };
}

// Everything below the root that is on a layer, whether or not it has a collider.
std::vector<const Object*> OnLayer(const Object& root, int layer) {
  std::vector<const Object*> found;
  // An explicit stack walks the tree, beginning with the root, which can be found itself.
  std::vector<const Object*> open{&root};
  while (!open.empty()) {
    const Object* object = open.back();
    open.pop_back();
    // An object counts only if it has a collider of its own as well as the layer; its children are
    // searched either way.
    if (object->Layer() == layer && !object->GetAll<Collider>().empty()) found.push_back(object);
    for (const Object* child : object->Children()) open.push_back(child);
  }
  return found;
}

void ExpectTheStudentRig(const content::Student& student) {
  const Object& root = *student.root;
  SCOPED_TRACE(root.Name());
  EXPECT_TRUE(root.HasTag(game::tag::kStudent));
  EXPECT_EQ(root.Layer(), game::layer::kInteract);
  // The hips are reached by position, as the first child of the root's second child, so adding or
  // reordering children above them breaks this check even if the bones stay the same.
  const Object& hips = root.Child(1).Child(0);
  EXPECT_EQ(&hips, student.body.hips);
  EXPECT_TRUE(hips.Get<game::HipsNpc>());
  EXPECT_EQ(hips.Layer(), game::layer::kInteract);
  const std::vector<const Object*> picked = OnLayer(root, game::layer::kInteract);
  EXPECT_EQ(picked.size(), 2u) << "only the root and the hips can be picked";

  const auto* rear = root.Get<BoxCollider>();
  // A failed ASSERT leaves only this helper, so the caller still goes on to the next student.
  ASSERT_TRUE(rear);
  EXPECT_TRUE(rear->isTrigger);
  EXPECT_LT(rear->center.z, 0) << "behind her back";
  const Object& spine = *student.body.spine2;
  EXPECT_EQ(spine.Name(), "Spine2");
  EXPECT_TRUE(spine.Get<Collider>());
  ASSERT_TRUE(spine.Get<game::PromptLook>());
  EXPECT_TRUE(spine.Get<game::PromptLook>()->notStudant);
  for (const char* hand : {"RightHand", "LeftHand"}) {
    const Object* bone = root.FindBelow(hand);
    ASSERT_TRUE(bone) << hand;
    EXPECT_TRUE(bone->Get<Rigidbody>()) << hand;
    EXPECT_TRUE(bone->Get<BoxCollider>()) << hand;
  }

  // The components are checked in one expression, so a failure names the student, through the
  // trace, but not which component is absent.
  EXPECT_TRUE(root.Get<game::NpcMain>() && root.Get<game::NpcFov>() && root.Get<game::NpcHeadIk>() &&
              root.Get<game::OptimizeNpc>() && root.Get<game::TalkNpc>() &&
              root.Get<game::KillScriptSolo>() && root.Get<game::Carry>() && root.Get<game::PullRagdoll>() &&
              root.Get<game::PromptLook>() && root.Get<NavAgent>() && root.Get<Animator>() &&
              root.Get<LodGroup>() && root.Get<Ragdoll>());
}

TEST(Students, TheSchoolHasItsWholeCastEachWithTheRigTheRulesExpect) {
  Cast cast;
  // The stage builds the scene from the cast's builder, so the school is read only after this
  // line.
  Stage stage{BuildCast(cast)};
  const content::School& school = cast.school;
  EXPECT_TRUE(school.senpai.root->IsActive());
  EXPECT_TRUE(school.senpai.root->Get<game::Senpai>());
  EXPECT_FALSE(school.femaleSenpai.root->IsActive());
  EXPECT_TRUE(school.femaleSenpai.root->Get<game::Senpai>());
  // The rivals are built along with everyone else but start inactive, already carrying their
  // script.
  for (const content::Student* rival : {&school.sakura, &school.dav, &school.arisu, &school.customRival}) {
    EXPECT_FALSE(rival->root->IsActive()) << rival->root->Name();
    EXPECT_TRUE(rival->root->Get<game::RivalScript>()) << rival->root->Name();
  }
  ASSERT_EQ(school.classmates.size(), 19u);
  EXPECT_EQ(school.classmates.front().root->Name(), "Rina");

  // Places are compared in whole tenths of a unit, so that two nearly equal positions count as
  // one: 1.21 and 1.23 both become 12.
  std::set<std::tuple<float, float, float>> places;
  for (content::Student* student : Everyone(cast.school)) {
    ExpectTheStudentRig(*student);
    const game::NpcMain& routine = *student->routine;
    // Each student adds three places: the last waypoint, the desk and the lunch seat. With six
    // named characters and 19 classmates that is 25 students, less one for the shared day, so 24 *
    // 3 = 72 different places. Any two others sharing a place would make the set smaller.
    for (const Ref<Object>& place : {routine.WayPoints.back(), routine._desk, routine._lunchPosition}) {
      const Vec3 at = place->Position();
      places.insert({std::round(at.x * 10), std::round(at.y * 10), std::round(at.z * 10)});
    }
  }
  // The senpai of the story and the other one share a day, as only one of them comes to school.
  EXPECT_EQ(places.size(), 3 * (Everyone(cast.school).size() - 1));
}

// Whoever could see her is drawn where she stands, even at the widest view.
TEST(Students, NoOneSeesFartherThanTheyAreDrawn) {
  Cast cast;
  Stage stage{BuildCast(cast)};
  stage.Frame();
  constexpr float kWidestView = 60;
  // The share of the view's height that an object one unit tall fills from one unit away: at 60
  // degrees, 1 / (2 * tan 30°), about 0.87. A wider view makes everything smaller on screen, so
  // the widest is the hardest case.
  const float unitHeight = 1 / (2 * std::tan(glm::radians(kWidestView / 2)));
  for (const content::Student* student : Everyone(cast.school)) {
    // Inactive students are left out.
    if (!student->root->IsActive()) continue;
    const auto& eyes = student->root->Require<game::NpcFov>();
    const auto& lod = student->root->Require<LodGroup>();
    // The viewpoint is at eye height and a little beyond the sight radius, so the check has some
    // margin. For a radius of 10 it is 10.3 away along z and about 10.4 in all.
    const Vec3 seer = student->root->Position() + Vec3{0, 1.5f, eyes.radius + 0.3f};
    EXPECT_TRUE(lod.ShowsSomeLevel(seer, unitHeight)) << student->root->Name();
  }
}

}  // namespace

namespace {

// Ten students meet in two rings, one on each side of the wall, and lunch on the far side of it from their
// ring: every day takes them through the gap at its west end.
std::function<void(Scene&)> BuildClass(ClassYard& yard, std::vector<content::Student>& students) {
  return [&yard, &students](Scene& scene) {
    yard = support::BuildClassYard(scene);
    for (int number = 0; number < 10; ++number) {
      // Even numbers go to the north ring and odd ones to the south. Halving the number gives each
      // ring places 0 to 4, 72 degrees apart. Number 5, for example, is third in the south ring,
      // at 144 degrees, and chats at about (6.56, 0, -7.77).
      const bool north = number % 2 == 0;
      const Vec3 ring = north ? Vec3{4, 0, 8} : Vec3{6, 0, -7};
      const float bearing = glm::radians(72.0f * static_cast<float>(number / 2));
      const Vec3 chat = ring + Vec3{std::sin(bearing), 0, std::cos(bearing)} * 0.95f;
      // Starts are one unit apart, from x = -12 to -3, so nobody begins inside another.
      const Vec3 start{-12.0f + static_cast<float>(number), 0, -13};
      const Vec3 stop = north ? Vec3{-12, 0, 2} : Vec3{-4, 0, -9};
      const Vec3 desk{-12.0f + 0.8f * static_cast<float>(number), 0, -4};
      // The lunch side is the opposite of the ring's: the north ring, at z = 8, eats at z = -11.
      // Five seats one unit apart serve each group.
      const Vec3 lunch =
          (north ? Vec3{8, 0, -11} : Vec3{8, 0, 11}) + Vec3{static_cast<float>(number / 2), 0, 0};
      students.push_back(support::AddStudent(yard, support::Classmate(number),
                                             support::DayIn(start, {stop, chat}, ring, desk, lunch)));
    }
    // Student 0 alone gets this component, and is the one the test expects to stay after school.
    // The yard's game over was set by BuildClassYard above.
    students.front().root->Add<game::Senpai>()._gameOver = yard.gameOver;
  };
}

TEST(Students, EveryoneChatsLunchesAndGoesHomeButTheSenpaiOverSeveralSeeds) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    // The yard and the list are new for each seed; a list kept from the last run would still hold
    // its students when ten more are added.
    ClassYard yard;
    std::vector<content::Student> students;
    Stage stage{BuildClass(yard, students), {.seed = seed}};
    std::vector<content::Student*> everyone;
    // Pointers are taken only once the stage has built everyone, because the vector may move its
    // elements while it grows.
    for (content::Student& student : students) everyone.push_back(&student);
    support::DayWatch watch{everyone};

    // The waits use EXPECT, so a phase that runs out of time is reported and the day still goes on
    // to the next one.
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.chatted; }, 40));
    // The phase changes only after the wait for the chats, since leaving earlier would cut short
    // those still on their way to the ring.
    yard.dayCycle->ChangeTime(game::phase::kLunchTime);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.satAtLunch; }, 40));
    yard.dayCycle->ChangeTime(game::phase::kAfterSchool);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.senpai; }, 40));

    for (const support::DayWatch::Record& record : watch.Records()) {
      SCOPED_TRACE(record.name);
      // The comparison works both ways: it fails if a classmate is still here, and also if the
      // senpai has gone.
      EXPECT_EQ(static_cast<bool>(record.root), record.senpai) << "all but the senpai have gone home";
      EXPECT_EQ(record.reversals, 0);
      EXPECT_EQ(record.throughWalls, 0);
    }
  }
}

}  // namespace
