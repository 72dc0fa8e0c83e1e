#include <benchmark/benchmark.h>

#include "content/campus/Campus.h"
#include "content/scenes/school/Day.h"
#include "content/scenes/school/Students.h"
#include "engine/navigation/NavMesh.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;

// The school's campus and its twenty students on their morning walk, with the player at the gate.
engine::SceneBuild Campus(Scene& scene) {
  content::School school;
  static_cast<content::Walkable&>(school) =
      content::AddWalkable(scene, content::spots::kPlayerStart, content::ui::TouchLayout::kSchool);
  school.campus = content::AddCampus(scene);
  const content::Area grounds{content::plan::kGrounds.west, content::plan::kGrounds.south,
                              content::plan::kBoardwalk.east, content::plan::kGrounds.north};
  scene.Use<NavMesh>().Bake({grounds.west, content::plan::kSeaLevel - 1, grounds.south},
                            {grounds.east, content::plan::kRoofLevel + 3, grounds.north});
  content::AddSchoolDay(school);
  content::AddStudents(school);
  co_return;
}

// A frame of the morning, from the first steps to the chat spots, without drawing.
void SchoolMorningFrame(benchmark::State& state) {
  playtest::Driver driver{{.scene = ""}};
  driver.LoadCustom(Campus);
  driver.Wait(1);
  for (auto _ : state) driver.Frame();
}
BENCHMARK(SchoolMorningFrame)->Unit(benchmark::kMillisecond)->Iterations(3600)->Repetitions(5);

}  // namespace
