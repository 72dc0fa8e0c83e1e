// The campus as the school scene uses it: built whole, walked by the navigation mesh that the school bakes,
// and climbed by a capsule like hers.
#include <gmock/gmock.h>

#include <memory>

#include "content/campus/Campus.h"
#include "content/campus/Spots.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"
#include "support/Stage.h"

namespace content {
namespace {

using support::Stage;

// Metres: how far off a spot may be from the floor that the mesh finds, and where a route may end.
constexpr float kOnFloor = 0.45f;
constexpr float kArrival = 0.5f;

struct Place {
  std::string name;
  Vec3 point;
};

// Lists the spots under names that a failure can print. Routes, seats and benches are walked by
// index, so a stop added to those tables is tested without a change here.
std::vector<Place> EveryPlaceThatSomeoneWalksTo() {
  // The ball is tested at the floor beneath it, and the lockers 0.6 m out along z, because nobody
  // walks to the exact point where these things are.
  std::vector<Place> places{{"exit", spots::kExit},
                            {"shore", spots::kShore},
                            {"diary", spots::kDiaryStand},
                            {"library", spots::kLibraryWaypoint},
                            {"racks", spots::kRacksStand},
                            {"knife", spots::kKnife.position},
                            {"chainsaw", spots::kChainsaw.position},
                            {"bag", spots::kBag},
                            {"broom", spots::kBroom},
                            {"broom spot", spots::kBroomSpot},
                            {"ball", Flat(spots::kBall)},
                            {"outfit locker", spots::kOutfitLocker + Vec3{0, 0, 0.6f}},
                            {"uniform locker", spots::kUniformLocker + Vec3{0, 0, 0.6f}}};
  const auto add = [&places](const std::string& name, const Vec3& point) { places.push_back({name, point}); };
  for (int seat = 0; seat < spots::kSeatCount; ++seat)
    add("seat " + std::to_string(seat), spots::Seat(seat).position);
  for (std::size_t day = 0; day < spots::StudentDays().size(); ++day) {
    const spots::StudentDay& student = spots::StudentDays()[day];
    const std::string who = "student " + std::to_string(day);
    add(who + " start", student.start.position);
    for (std::size_t stop = 0; stop < student.route.size(); ++stop)
      add(who + " stop " + std::to_string(stop), student.route[stop]);
    add(who + " lunch", student.lunch);
  }
  // Two places to a bench, 0.48 m to either side of its middle. Both carry the same name.
  for (std::size_t bench = 0; bench < spots::kLunchBenches.size(); ++bench) {
    for (const float side : {-0.48f, 0.48f})
      add("bench " + std::to_string(bench), spots::kLunchBenches[bench].At({side, 0, 0}));
  }
  for (std::size_t wash = 0; wash < spots::kWashStations.size(); ++wash)
    add("wash " + std::to_string(wash), spots::kWashStations[wash].position);
  for (const Spot& weapon : spots::kOtherWeapons) add("weapon", weapon.position);
  for (const Vec3& point : spots::kGymPoints) add("gym", point);
  for (const spots::NamedStop& stop : spots::kCustomStops) add(std::string{stop.name}, stop.position);
  for (const spots::Arena* arena : {&spots::kRooftopArena, &spots::kGymArena, &spots::kEntranceArena}) {
    add("arena start", arena->playerStart.position);
    for (const Vec3& spawn : arena->spawns) add("arena spawn", spawn);
  }
  return places;
}

// One campus for the whole suite: it is large, and nothing here changes it.
class Campus : public testing::Test {
 protected:
  // Runs once, before the first test. The builder fills the fittings while the stage is being
  // made, and the bake has to come after AddCampus because the mesh is made from what already
  // stands in the scene.
  static void SetUpTestSuite() {
    stage = std::make_unique<Stage>([](Scene& scene) {
      fittings = AddCampus(scene);
      // As the school bakes it: over the grounds and the boardwalk, from under the sea to over the roof.
      scene.Use<NavMesh>().Bake({plan::kGrounds.west, plan::kSeaLevel - 1, plan::kGrounds.south},
                                {plan::kBoardwalk.east, plan::kRoofLevel + 3, plan::kGrounds.north});
    });
  }
  // Lets the stage go while the program is still running, instead of leaving it to the destruction
  // of statics at exit.
  static void TearDownTestSuite() { stage.reset(); }

  static NavMesh& Mesh() { return stage->Use<NavMesh>(); }

  static inline std::unique_ptr<Stage> stage;
  static inline CampusFittings fittings;
};

// The coordinates tell apart places that share a name, such as the gym points or the two sides of
// a bench.
std::string Named(const Place& place) {
  return place.name + " at " + std::to_string(place.point.x) + ", " + std::to_string(place.point.y) + ", " +
         std::to_string(place.point.z);
}

// Failures are gathered and checked at the end, so that one run names every bad spot instead of
// stopping at the first.
TEST_F(Campus, EverySpotThatSomeoneWalksToIsReachedFromWhereSheStarts) {
  std::vector<std::string> offTheFloor, outOfReach;
  for (const Place& place : EveryPlaceThatSomeoneWalksTo()) {
    if (!Mesh().SamplePosition(place.point, kOnFloor)) offTheFloor.push_back(Named(place));
    const NavPath path = Mesh().FindPath(spots::kPlayerStart.position, place.point);
    // The order matters: the last corner is read only when the path is complete, so an incomplete
    // path with no corners is never asked for one.
    if (!path.complete || Distance(path.corners.back(), place.point) > kArrival)
      outOfReach.push_back(Named(place));
  }
  EXPECT_THAT(offTheFloor, testing::IsEmpty());
  EXPECT_THAT(outOfReach, testing::IsEmpty());
}

TEST_F(Campus, NothingSolidStandsInTheWashStationsTheLibraryOrTheGateway) {
  Physics& physics = stage->Use<Physics>();
  constexpr float kProbe = 0.15f;
  // Fills the volume with a grid of small spheres and fails at the first that touches something
  // solid. The grid is drawn in by the sphere's radius, so that a wall just outside does not
  // count: a side 1 m wide about zero is probed at -0.35, -0.05 and 0.25.
  const auto clear = [&](const Volume& volume) {
    const Vec3 low = volume.centre - volume.size / 2.f + kProbe,
               high = volume.centre + volume.size / 2.f - kProbe;
    for (float x = low.x; x <= high.x; x += 0.3f) {
      // Starting no lower than 0.3 keeps the underside of a sphere 0.15 m above height zero, so
      // the ground itself is not taken for an obstacle. Spheres 0.4 m apart leave gaps of 0.1 m
      // between the layers.
      for (float y = std::max(low.y, 0.3f); y <= high.y; y += 0.4f) {
        for (float z = low.z; z <= high.z; z += 0.3f) {
          if (!physics.OverlapSphere({x, y, z}, kProbe, game::layer::kSolidMask).empty()) return false;
        }
      }
    }
    return true;
  };
  for (const Spot& wash : spots::kWashStations) {
    // A wash station's position is on the floor, so the volume's centre is raised by a metre.
    EXPECT_TRUE(clear({wash.position + kUp, spots::kWashSize})) << wash.position.x << ", " << wash.position.z;
  }
  for (const Volume& volume : {spots::kRacksVolume, spots::kLibraryVolume, spots::kExitVolume}) {
    EXPECT_TRUE(clear(volume)) << volume.centre.x << ", " << volume.centre.z;
  }
}

// Her capsule walks the navigation mesh's way from the foot of the stairs to the rooftop, falling as she
// would, and gets there up every step.
TEST_F(Campus, HerCapsuleClimbsTheStairsToTheRooftop) {
  // Metres for each move. The step is also how near she must come to a corner before she turns to
  // the next.
  constexpr float kStep = 0.04f, kFall = 0.08f;
  Object& walker = stage->GetScene().Create("Walker", {-13, 0.05f, 6});
  auto& capsule = walker.Add<CharacterController>(0.28f, 1.5f, Vec3{0, 0.75f, 0});
  stage->Frame();
  // Chosen by its place in the list, so reordering the stops changes the goal; the check against
  // the roof's height below would show it.
  const Vec3 roof = spots::kCustomStops[3].position;
  const NavPath path = Mesh().FindPath(walker.Position(), roof);
  ASSERT_TRUE(path.complete);
  float highest = 0;
  for (const Vec3& corner : path.corners) {
    // The limit of 2000 steps, 80 m at most for a corner, makes a stuck capsule fail the checks
    // below instead of looping for ever. Being more than a step away also means that the direction
    // is never a zero vector when it is normalized.
    for (int tries = 0; tries < 2000 && Distance(Flat(walker.Position()), Flat(corner)) > kStep; ++tries) {
      capsule.Move(Normalized(Flat(corner - walker.Position())) * kStep);
      capsule.Move(-kUp * kFall);
      highest = std::max(highest, walker.Position().y);
    }
  }
  // Arrival alone is not enough: the highest point is checked too, so that a way over something
  // taller than the roof does not pass as climbing the stairs.
  EXPECT_LT(Distance(walker.Position(), roof), 0.3f);
  EXPECT_NEAR(walker.Position().y, plan::kRoofLevel, 0.05f);
  EXPECT_LT(highest, plan::kRoofLevel + 0.3f);
  // The stage is shared by the suite, so the walker must not be left standing in it.
  walker.Destroy();
}

// Before school is out the gateway is open to the pavement; the barriers, once on, stop her at the exit.
TEST_F(Campus, TheAfterSchoolBarriersCloseTheGateway) {
  constexpr float kStep = 0.05f;
  Object& walker = stage->GetScene().Create("Walker", spots::kExit + kUp * 0.05f);
  auto& capsule = walker.Add<CharacterController>(0.28f, 1.5f, Vec3{0, 0.75f, 0});
  stage->Frame();
  // Puts her back at the exit, then pushes her south for 80 steps of 0.05 m, 4 m if nothing stops
  // her, and returns the z she reached. Starting afresh lets the two calls be compared.
  const auto walkOut = [&] {
    walker.SetPosition(spots::kExit + kUp * 0.05f);
    for (int step = 0; step < 80; ++step) {
      capsule.Move(-kForward * kStep);
      capsule.Move(-kUp * 0.05f);
    }
    return walker.Position().z;
  };
  // South is toward lower z, so this means more than a metre beyond the edge of the grounds.
  EXPECT_LT(walkOut(), plan::kGrounds.south - 1);

  std::vector<BoxCollider*> barriers = fittings.afterSchoolBarriers->GetAllInChildren<BoxCollider>();
  ASSERT_FALSE(barriers.empty());
  for (BoxCollider* barrier : barriers) barrier->SetEnabled(true);
  // With the barriers on, she must not get past the southern face of the exit volume.
  EXPECT_GT(walkOut(), spots::kExitVolume.centre.z - spots::kExitVolume.size.z / 2);
  // Switched off again, since other tests use the same campus and expect an open gateway.
  for (BoxCollider* barrier : barriers) barrier->SetEnabled(false);
  walker.Destroy();
}

TEST_F(Campus, HandsBackWhatTheRulesMove) {
  EXPECT_GE(fittings.doors.size(), 8u);
  EXPECT_EQ(fittings.slidingDoors.size(), 2u);
  EXPECT_GE(fittings.hourHands.size(), 3u);
  for (const Ref<Object>& locker : {fittings.outfitLocker, fittings.uniformLocker}) {
    ASSERT_TRUE(locker);
    // The door is found by its index, so a part added before it in the locker would break this.
    EXPECT_EQ(locker->Child(1).Name(), "Door");
  }
  // A door stands open at first, without a solid, and clear of its own doorway.
  for (const SwingDoor& door : fittings.doors) {
    // The point 1.2 m along the open leaf from its hinge, turned next into the doorway's own axes,
    // where z runs through the opening. With the hinge in the plane of the doorway, 0.9 m takes a
    // swing of about 49 degrees or more, since 1.2 times the sine of 49 is 0.91. Either direction
    // will do.
    const Vec3 tip = door.leaf->Position() + Euler(door.openAngles) * kRight * 1.2f;
    const Vec3 across = glm::inverse(door.doorway->Rotation()) * (tip - door.doorway->Position());
    EXPECT_GT(std::abs(across.z), 0.9f) << door.doorway->Position().x << ", " << door.doorway->Position().z;
  }
}

// Tipped over as far as they go, the racks' tops come down where she reads.
TEST_F(Campus, TheRacksFallOntoTheReadingPlace) {
  ASSERT_EQ(fittings.bookRacks.size(), 2u);
  for (const Ref<Object>& rack : fittings.bookRacks) {
    const Vec3 edge = rack->Position();
    // Tipping 80 degrees about z carries the top of a 2 m rack about 1.97 m toward negative x and
    // leaves it 0.35 m above the edge it turns on. Its z does not change, so the edge itself can
    // be compared with the resting place there.
    const Vec3 top = edge + Euler(0, 0, 80) * Vec3{0, 2, 0};
    EXPECT_NEAR(top.x, spots::kArisuRestingPlace.x, 0.5f);
    EXPECT_NEAR(edge.z, spots::kArisuRestingPlace.z, 0.8f);
  }
}

}  // namespace
}  // namespace content
