/*
 * Builds the school scene step by step, as a coroutine that yields a growing fraction between the
 * heavy parts. One School passes through all the Add functions, and later ones read the pointers
 * that earlier ones left in it, so their order matters. It is local to the coroutine and goes away
 * with it, so nothing built here may keep a reference to it.
 */
#include "content/scenes/school/School.h"

#include "content/campus/Spots.h"
#include "content/scenes/city/City.h"
#include "content/scenes/common/PauseAndPhone.h"
#include "content/scenes/school/ArisuLibrary.h"
#include "content/scenes/school/Ball.h"
#include "content/scenes/school/Blood.h"
#include "content/scenes/school/ClothesNotice.h"
#include "content/scenes/school/CustomCharacters.h"
#include "content/scenes/school/DavLunch.h"
#include "content/scenes/school/Day.h"
#include "content/scenes/school/Doors.h"
#include "content/scenes/school/Hints.h"
#include "content/scenes/school/Interface.h"
#include "content/scenes/school/Lockers.h"
#include "content/scenes/school/Objective.h"
#include "content/scenes/school/Police.h"
#include "content/scenes/school/SakuraPath.h"
#include "content/scenes/school/Sanity.h"
#include "content/scenes/school/Sea.h"
#include "content/scenes/school/Students.h"
#include "content/scenes/school/Weapons.h"
#include "content/sounds/Soundscape.h"
#include "engine/navigation/NavMesh.h"
#include "game/frame/ChapterManager.h"

namespace content {
namespace {

// The navigation mesh covers the grounds and the boardwalk, from the water's edge to above the rooftop.
constexpr float kBelowSea = 1;
constexpr float kAboveRoof = 3;

void BakeNavigation(Scene& scene) {
  // Only the east side comes from the boardwalk, which stretches the box from the grounds out over
  // it.
  const Area grounds{plan::kGrounds.west, plan::kGrounds.south, plan::kBoardwalk.east, plan::kGrounds.north};
  scene.Use<NavMesh>().Bake({grounds.west, plan::kSeaLevel - kBelowSea, grounds.south},
                            {grounds.east, plan::kRoofLevel + kAboveRoof, grounds.north});
}

}  // namespace

// The pointers lead into this School and its vector, so adding a classmate or moving the School
// can leave them dangling. Inactive students are included; those never built, with a null root,
// are dropped.
std::vector<Student*> School::Everyone() {
  std::vector<Student*> everyone{&senpai, &femaleSenpai, &sakura, &dav, &arisu, &customRival};
  for (Student& classmate : classmates) everyone.push_back(&classmate);
  std::erase_if(everyone, [](const Student* student) { return student->root == nullptr; });
  return everyone;
}

SceneBuild BuildSchool(Scene& scene) {
  School school;
  // Assigns the Walkable base alone; the school's own fields keep their defaults until the steps
  // below fill them.
  static_cast<Walkable&>(school) = AddWalkable(scene, spots::kPlayerStart, ui::TouchLayout::kSchool);
  co_yield 0.2f;

  school.campus = AddCampus(scene);
  co_yield 0.6f;
  // Needs the campus in place, and comes before the students, who walk with a NavAgent.
  BakeNavigation(scene);
  co_yield 0.8f;

  school.music = &AddSchoolMusic(scene);
  // Must exist before AddStudents and AddSea, which copy this pointer into the rivals and the
  // shore.
  school.chapter = &school.managers->Add<game::ChapterManager>();
  AddSchoolDay(school);
  AddInterface(school);
  AddStudents(school);
  AddStudentInterface(school);
  AddCustomCharacters(school);
  co_yield 0.95f;

  AddDoors(school);
  AddBall(school);
  AddWeapons(school);
  AddBlood(school);
  AddSanity(school);
  AddObjective(school);
  AddDavLunch(school);
  AddArisuLibrary(school);
  AddSakuraPath(school);
  AddHints(school);
  AddPolice(school);
  AddFinale(school);
  AddSea(school);
  AddLockers(school);
  AddClothesNotice(school);
  AddBalances(school);
  // Her phone goes on last, over the rest of the interface.
  AddPauseAndPhone(school, *school.music, true);
}

}  // namespace content
