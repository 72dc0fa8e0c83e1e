#include <gtest/gtest.h>

#include <map>

#include "content/campus/Campus.h"
#include "content/scenes/school/Day.h"
#include "content/scenes/school/Students.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "game/frame/DayCycle.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"
#include "support/Stage.h"

namespace {

using namespace engine;
using support::Stage;

// The campus with its students, the player at the gate and the day's clocks: the school without its
// interface, its police and its chapters.
std::function<void(Scene&)> BuildCampusDay(content::School& school) {
  return [&school](Scene& scene) {
    static_cast<content::Walkable&>(school) =
        content::AddWalkable(scene, content::spots::kPlayerStart, content::ui::TouchLayout::kSchool);
    school.campus = content::AddCampus(scene);
    const content::Area grounds{content::plan::kGrounds.west, content::plan::kGrounds.south,
                                content::plan::kBoardwalk.east, content::plan::kGrounds.north};
    scene.Use<NavMesh>().Bake({grounds.west, content::plan::kSeaLevel - 1, grounds.south},
                              {grounds.east, content::plan::kRoofLevel + 3, grounds.north});
    content::AddSchoolDay(school);
    content::AddStudents(school);
  };
}

// What each student has done so far today.
struct Diary {
  bool chatted = false;
  bool sat = false;
  // The steps that went through something solid.
  int throughWalls = 0;
  Vec3 last{0};
};

// Runs frames until `done` holds for everyone still at school, noting what they do.
bool Watch(Stage& stage, std::map<std::string, Diary>& diaries, const std::vector<Ref<Object>>& students,
           const std::function<bool(const Object&, const Diary&)>& done, double seconds) {
  Physics& physics = stage.GetScene().Use<Physics>();
  return stage.WaitUntil(
      [&] {
        bool everyone = true;
        for (const Ref<Object>& student : students) {
          if (!student) continue;
          Diary& diary = diaries[student->Name()];
          const Vec3 position = student->Position();
          const auto& animator = student->Require<Animator>();
          diary.chatted |= animator.GetFloat("Chat") > 0 && game::DayCycle::Is(game::phase::kBeforeClass);
          diary.sat |= animator.GetBool("Sit") && game::DayCycle::Is(game::phase::kLunchTime);
          // A step at knee height that meets a wall went through it; a jump to the desk is no step. Seats are
          // not walls: a student must step in over one to sit on it.
          const Vec3 step = position - diary.last;
          if (glm::length(step) > 0.001f && glm::length(step) < 0.3f &&
              physics.Raycast(diary.last + kUp * 0.5f, step, glm::length(step), game::layer::kSightMask)) {
            ++diary.throughWalls;
          }
          diary.last = position;
          everyone &= done(*student, diary);
        }
        return everyone;
      },
      seconds);
}

TEST(SchoolDay, EveryStudentChatsLunchesAndAllButTheSenpaiGoHomeOverSeveralSeeds) {
  for (const std::uint64_t seed : {1, 7}) {
    SCOPED_TRACE(seed);
    content::School school;
    Stage stage{BuildCampusDay(school), {.seed = seed}};
    std::vector<Ref<Object>> students;
    for (content::Student* student : school.Everyone()) {
      if (student->root->IsActive()) students.emplace_back(student->root);
    }
    ASSERT_EQ(students.size(), 20u);
    std::map<std::string, Diary> diaries;
    for (const Ref<Object>& student : students) diaries[student->Name()].last = student->Position();

    EXPECT_TRUE(Watch(
        stage, diaries, students, [](const Object&, const Diary& diary) { return diary.chatted; }, 240));
    school.dayCycle->ChangeTime(game::phase::kLunchTime);
    EXPECT_TRUE(Watch(
        stage, diaries, students, [](const Object&, const Diary& diary) { return diary.sat; }, 240));
    school.dayCycle->ChangeTime(game::phase::kAfterSchool);
    EXPECT_TRUE(Watch(
        stage, diaries, students,
        [](const Object& student, const Diary&) { return student.Get<game::Senpai>() != nullptr; }, 240));

    for (const Ref<Object>& student : students)
      EXPECT_EQ(static_cast<bool>(student), student && student->Get<game::Senpai>());
    for (const auto& [name, diary] : diaries) {
      EXPECT_TRUE(diary.chatted) << name;
      EXPECT_TRUE(diary.sat) << name;
      EXPECT_EQ(diary.throughWalls, 0) << name;
    }
  }
}

}  // namespace
