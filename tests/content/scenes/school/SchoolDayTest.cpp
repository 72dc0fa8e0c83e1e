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
#include "support/DayWatch.h"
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

TEST(SchoolDay, EveryStudentChatsLunchesAndAllButTheSenpaiGoHomeOverSeveralSeeds) {
  for (const std::uint64_t seed : {1, 7}) {
    SCOPED_TRACE(seed);
    content::School school;
    Stage stage{BuildCampusDay(school), {.seed = seed}};
    support::DayWatch watch{school.Everyone()};
    ASSERT_EQ(watch.Records().size(), 20u);

    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.chatted; }, 240));
    school.dayCycle->ChangeTime(game::phase::kLunchTime);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.satAtLunch; }, 240));
    school.dayCycle->ChangeTime(game::phase::kAfterSchool);
    EXPECT_TRUE(watch.Until(
        stage, [](const auto& record) { return record.senpai; }, 240));

    for (const support::DayWatch::Record& record : watch.Records()) {
      SCOPED_TRACE(record.name);
      EXPECT_TRUE(record.chatted);
      EXPECT_TRUE(record.satAtLunch);
      EXPECT_EQ(static_cast<bool>(record.root), record.senpai) << "all but the senpai have gone home";
      EXPECT_EQ(record.reversals, 0);
      EXPECT_EQ(record.throughWalls, 0);
    }
  }
}

}  // namespace
