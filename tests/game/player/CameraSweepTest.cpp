// Everywhere she can stand in the school, the view turned all the way round into whatever is near her.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "content/campus/Spots.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Tags.h"
#include "playtest/Driver.h"
#include "playtest/Places.h"

namespace {

using namespace engine;

// Metres between the places tried: close enough to stand by each shelf, wall bar and stair of the school.
constexpr float kGridMetres = 2.5f;
constexpr float kFacings[] = {0, 90, 180, 270};
// Each facing turns the view a quarter round, so that the four of them see every side of her.
constexpr int kTurnFrames = 10;
constexpr float kTurnPixels = 562.5f / kTurnFrames;
// In the course of a turn the view goes from the middle of its range a quarter of the way to its top and
// back, or to its bottom and back.
constexpr float kTiltPixels = 31;
// Where nothing is this near her head, in metres, whichever way, nothing can pinch the view.
constexpr float kOpenReach = 3.6f;
// Metres: what is near her is sought with a ball as wide as a lens.
constexpr float kProbeRadius = 0.2f;
// Metres around the lens that the corners of the near plane reach.
constexpr float kLensReach = 0.09f;
constexpr float kHeadAboveBone = 0.1f;
// The steepest that the view may look down on her head from, in degrees above it.
constexpr float kSteepest = 45;
// Metres from her head within which she would fill the screen.
constexpr float kFillsTheScreen = 0.6f;

// Where she was seen to be pinched: by the stairs, between the library's rows of shelves, at the gym's wall
// bars, and in the grounds' north-west corner, between the hedge and the fence.
constexpr Vec3 kPinchingPlaces[] = {{-13, 0, -2}, {11.4f, 0, -0.9f}, {20, 0, 29.5f}, {-36.5f, 0, 32.4f}};

struct Sweep {
  explicit Sweep(playtest::Driver& driver)
      : driver{driver},
        physics{driver.Use<Physics>()},
        rig{driver.The<OrbitRig>()},
        camera{*Camera::Main(driver.GetScene())},
        headBone{*driver.Player().FindBelow("Head")},
        body{*driver.Player().GetInChildren<SkinnedMeshRenderer>()} {}

  Vec3 Head() const { return headBone.Position() + kUp * kHeadAboveBone; }

  // Only where something is within the view's reach of her head can the view be pinched.
  bool Cramped(const Vec3& place) const {
    constexpr int kDirections = 12;
    const Vec3 head = place + (Head() - driver.Player().Position());
    for (int direction = 0; direction < kDirections; ++direction) {
      for (const float elevation : {-20.0f, 10.0f, 40.0f}) {
        const Vec3 way = Euler(elevation, 360.0f * direction / kDirections, 0) * -kForward;
        if (physics.SphereCast(head, kProbeRadius, way, kOpenReach, game::layer::kSolidMask)) return true;
      }
    }
    return false;
  }

  // Nothing solid is within the near plane's reach of the lens or between it and her head, her head is in
  // the picture, the view is not over her, and close up she is faded.
  testing::AssertionResult SeesHerHead() const {
    const Vec3 lens = camera.Owner().Position();
    const Vec3 head = Head();
    const Vec3 toLens = lens - head;
    const float elevation = glm::degrees(std::atan2(toLens.y, glm::length(Flat(toLens))));
    if (!physics.OverlapSphere(lens, kLensReach, game::layer::kSolidMask).empty())
      return testing::AssertionFailure() << "the lens is inside something";
    if (auto hit = physics.Raycast(head, toLens, glm::length(toLens), game::layer::kSolidMask))
      return testing::AssertionFailure() << "the lens is behind " << hit->collider->Owner().Name();
    const Vec3 seen = camera.WorldToViewport(head);
    if (seen.z < camera.nearClip || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
      return testing::AssertionFailure() << "her head is out of the picture, at " << seen.x << ", " << seen.y
                                         << ", " << seen.z << " m ahead";
    if (elevation > kSteepest)
      return testing::AssertionFailure() << "the view looks down on her from " << elevation << " degrees";
    if (glm::length(toLens) < kFillsTheScreen && body.opacity >= 1)
      return testing::AssertionFailure() << "she fills the screen, " << glm::length(toLens) << " m away";
    return testing::AssertionSuccess();
  }

  // Puts her there afresh, as a scene does, with the view behind her, and turns it a quarter round.
  int TroubledFrames(const Vec3& place, float facing, float tilt) {
    driver.Place("Player", place, facing);
    rig.SetEnabled(false);
    rig.SetEnabled(true);
    rig.SnapBehind();
    driver.Frame();
    int troubled = 0;
    for (int frame = 0; frame < kTurnFrames; ++frame) {
      driver.MoveMouse({kTurnPixels, frame < kTurnFrames / 2 ? tilt : -tilt});
      driver.Frame();
      const auto seen = SeesHerHead();
      if (!seen && ++troubled == 1) {
        const Vec3 lens = camera.Owner().Position();
        ADD_FAILURE() << "standing at " << place.x << ", " << place.y << ", " << place.z << " facing "
                      << facing << ", the view turned to " << rig.xAxis.value << " and raised to "
                      << rig.yAxis.value << ", with the lens at " << lens.x << ", " << lens.y << ", "
                      << lens.z << ": " << seen.message();
      }
    }
    return troubled;
  }

  playtest::Driver& driver;
  Physics& physics;
  OrbitRig& rig;
  const Camera& camera;
  const Object& headBone;
  const Renderable& body;
};

// By walls, shelves, wall bars, stairs and trees, each way she faces, the camera comes in toward her head
// rather than climb over it, keeps out of what pinches it and keeps her head in sight.
TEST(CameraSweep, SeesHerHeadWhereverSheStands) {
  playtest::Driver driver{{.scene = "School"}};
  driver.Wait(1);
  Sweep sweep{driver};
  std::vector<Vec3> places =
      playtest::PlacesToStand(driver.Use<NavMesh>(), content::spots::kPlayerStart.position, kGridMetres);
  places.insert(places.end(), std::begin(kPinchingPlaces), std::end(kPinchingPlaces));
  int cramped = 0;
  int troubled = 0;
  for (const Vec3& place : places) {
    if (!sweep.Cramped(place)) continue;
    ++cramped;
    float tilt = kTiltPixels;
    for (const float facing : kFacings) {
      troubled += sweep.TroubledFrames(place, facing, tilt) > 0;
      tilt = -tilt;
    }
  }
  EXPECT_GT(cramped, 100) << "too few places by walls were tried";
  EXPECT_EQ(troubled, 0) << "of " << cramped << " places, each faced four ways";
}

}  // namespace
