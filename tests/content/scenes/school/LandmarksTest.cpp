// The real school as outside scripts walk it: the driver's `goto` takes her from the gate to every landmark
// that stands in it, and every student's day lies on the navigation mesh, joined to the way out.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/navigation/NavMesh.h"
#include "game/students/NpcMain.h"
#include "playtest/Driver.h"

namespace {

using namespace engine;
using testing::IsEmpty;

// The landmarks by which scripts find their way round the school. Some are still being built: while one of
// those is missing it is passed over, and once it stands in the school it is walked to like the rest. Once
// it has come, mark it as standing, so that losing it fails.
struct Landmark {
  const char* name;
  bool standing;
};
constexpr Landmark kLandmarks[] = {
    {"Desk", true},       {"Exit", true},   {"Ball", true},     {"Shore", false}, {"Wash", true},
    {"Locker", true},     {"Knife", true},  {"Diary", false},   {"Bag", false},   {"Broom", false},
    {"BroomSpot", false}, {"Racks", false}, {"Chainsaw", true},
};
// Metres: how near `goto` brings her, as scripts ask by default.
constexpr float kReach = 0.6f;
// How far a student's place may lie from the mesh's floor, and a route's end from where it leads.
constexpr float kOnFloor = 0.45f;
constexpr float kArrival = 0.5f;

bool Stands(playtest::Driver& driver, const std::string& name) {
  try {
    driver.Find(name);
    return true;
  } catch (const playtest::Error&) {
    return false;
  }
}

TEST(Landmarks, GotoTakesHerFromTheGateToEveryOneThatStands) {
  std::vector<std::string> missing, unreached;
  int walked = 0;
  for (const Landmark& landmark : kLandmarks) {
    playtest::Driver driver{{.scene = "School"}};
    if (!Stands(driver, landmark.name)) {
      if (landmark.standing) missing.push_back(landmark.name);
      continue;
    }
    try {
      driver.GoTo(landmark.name);
      const float off = Distance(driver.Player().Position(), driver.Find(landmark.name).Position());
      if (off > kReach) unreached.push_back(fmt::format("{}: {:.2f} m short", landmark.name, off));
    } catch (const playtest::Error& error) {
      unreached.push_back(fmt::format("{}: {}", landmark.name, error.what()));
    }
    ++walked;
  }
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_THAT(unreached, IsEmpty());
  EXPECT_GE(walked, 3);
}

TEST(Landmarks, EveryStudentsPlacesLieOnTheMeshAndLeadToTheWayOut) {
  playtest::Driver driver{{.scene = "School"}};
  NavMesh& mesh = driver.Use<NavMesh>();
  std::vector<std::string> offTheMesh, cutOff;
  int students = 0;
  for (const auto& object : driver.GetScene().Objects()) {
    const auto* routine = object->Get<game::NpcMain>();
    if (!routine) continue;
    ++students;
    ASSERT_FALSE(routine->WayPoints.empty()) << routine->_name;
    const Vec3 exit = routine->WayPoints.front()->Position();
    std::vector<std::pair<std::string, Vec3>> places{{"start", object->Position()},
                                                     {"desk", routine->_desk->Position()},
                                                     {"lunch", routine->_lunchPosition->Position()}};
    for (std::size_t stop = 0; stop < routine->WayPoints.size(); ++stop)
      places.emplace_back(stop == 0 ? "exit" : fmt::format("stop {}", stop),
                          routine->WayPoints[stop]->Position());
    for (const auto& [what, at] : places) {
      const std::string where =
          fmt::format("{}'s {} at ({:.1f}, {:.1f}, {:.1f})", routine->_name, what, at.x, at.y, at.z);
      if (!mesh.SamplePosition(at, kOnFloor)) offTheMesh.push_back(where);
      const NavPath way = mesh.FindPath(at, exit);
      if (!way.complete || Distance(way.corners.back(), exit) > kArrival) cutOff.push_back(where);
    }
  }
  // The twenty at school, the rivals who wait for their chapters and the senpai who stays at home.
  EXPECT_EQ(students, 25);
  EXPECT_THAT(offTheMesh, IsEmpty());
  EXPECT_THAT(cutOff, IsEmpty());
}

}  // namespace
