#include "content/characters/FarFigure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedStandIn.h"
#include "playtest/Driver.h"

namespace content {
namespace {

// The patch of shadow at her feet, which is drawn at any distance.
constexpr int kContactShadowTriangles = 2;

// A classmate in the school yard, stood straight ahead of the player's camera at a given distance.
class SchoolYard {
 public:
  SchoolYard() : _driver{{.scene = "School", .chapter = 5}} {
    _driver.GetEngine().Use<Quality>().SetLevel(0);
    _driver.Wait(1);
    for (SkinnedStandIn* standIn : _driver.GetScene().FindAll<SkinnedStandIn>()) {
      if (standIn->IsLive()) _student = standIn;
    }
    // She stays where she is put.
    if (_student) _student->Owner().Get<NavAgent>()->SetEnabled(false);
  }

  SkinnedStandIn& Student() { return *_student; }

  // Metres from the camera at which she fills the share of the screen's height where she turns far.
  float SwitchDistance() {
    const Camera& camera = *Camera::Main(_driver.GetScene());
    const float unitHeight =
        Quality::kLevels[0].detail / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
    return _student->Get<LodGroup>()->Size() * unitHeight / kFarFigureScreenHeight;
  }

  // What the frame costs with her hips that far ahead of the camera, or behind it for a negative distance.
  DrawStats DrawnWithHerAt(float metres) {
    const Object& camera = Camera::Main(_driver.GetScene())->Owner();
    const Vec3 ahead = Normalized(Flat(camera.Forward()));
    Object& hips = *_student->Get<LodGroup>()->anchor;
    const Vec3 hipsOverFeet = hips.Position() - _student->Owner().Position();
    const Vec3 eyeLevel{camera.Position().x, 0, camera.Position().z};
    _student->Owner().SetPosition(eyeLevel + ahead * metres - Flat(hipsOverFeet));
    _driver.Frame();
    _driver.Loop().Draw();
    return _driver.GetEngine().Use<Renderer>().Stats();
  }

 private:
  playtest::Driver _driver;
  SkinnedStandIn* _student = nullptr;
};

TEST(FarFigure, AStudentBeyondTheSwitchIsOneBatchOfAFewHundredTriangles) {
  SchoolYard yard;
  const float switchAt = yard.SwitchDistance();
  const DrawStats gone = yard.DrawnWithHerAt(-switchAt);
  const DrawStats near = yard.DrawnWithHerAt(switchAt * 0.95f);
  const DrawStats far = yard.DrawnWithHerAt(switchAt * 1.05f);

  const int nearTriangles = near.triangles - gone.triangles;
  const int farTriangles = far.triangles - gone.triangles;
  EXPECT_EQ(far.batches - gone.batches, 1);
  EXPECT_GT(near.batches - gone.batches, 2);
  EXPECT_LE(farTriangles, SkinnedStandIn::kTriangles + kContactShadowTriangles);
  EXPECT_GT(farTriangles, SkinnedStandIn::kTriangles / 2);
  EXPECT_GT(nearTriangles, 4 * farTriangles) << nearTriangles << " near, " << farTriangles << " far";
}

}  // namespace
}  // namespace content
