#include "content/characters/FarFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
// Metres to the right of the line from the camera through the player.
constexpr float kBesideHer = 1.2f;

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

  // Another classmate, by name, in place of the one found first.
  void Choose(const std::string& name) {
    _student = _driver.Find(name).Get<SkinnedStandIn>();
    _student->Owner().Get<NavAgent>()->SetEnabled(false);
  }

  // Her pixels, as near and far figure, drawn from the same frame; nothing else moves between the pictures.
  struct Looks {
    int nearPixels = 0;
    int farPixels = 0;
    Color nearColor{0};
    Color farColor{0};
  };
  Looks Compare() {
    LodGroup& group = *_student->Get<LodGroup>();
    const std::vector<LodGroup::Level> levels = group.Levels();
    const auto drawnAt = [&](float nearShare, float farShare) {
      std::vector<LodGroup::Level> forced = levels;
      forced[0].screenHeight = nearShare;
      forced[1].screenHeight = farShare;
      group.SetLevels(forced);
      _driver.Loop().Draw();
      return _driver.GetEngine().Use<Renderer>().ReadScreen();
    };
    constexpr float kAlways = 0, kNever = 1000;
    const Pixels without = drawnAt(kNever, kNever);
    const Pixels near = drawnAt(kAlways, kAlways);
    const Pixels far = drawnAt(kNever, kAlways);
    group.SetLevels(levels);

    Looks looks;
    for (int y = 0; y < near.height; ++y) {
      for (int x = 0; x < near.width; ++x) {
        const Color background = without.At(x, y);
        if (near.At(x, y) != background) {
          ++looks.nearPixels;
          looks.nearColor += near.At(x, y);
        }
        if (far.At(x, y) != background) {
          ++looks.farPixels;
          looks.farColor += far.At(x, y);
        }
      }
    }
    looks.nearColor /= static_cast<float>(std::max(1, looks.nearPixels));
    looks.farColor /= static_cast<float>(std::max(1, looks.farPixels));
    return looks;
  }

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
    // Beside the player, who stands in the middle of the picture.
    const Vec3 aside = glm::cross(kUp, ahead) * kBesideHer;
    _student->Owner().SetPosition(eyeLevel + ahead * metres + aside - Flat(hipsOverFeet));
    // Facing the camera.
    _student->Owner().SetRotation(Euler(0, camera.Yaw() + 180, 0));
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

namespace content {
namespace {

// Seen at the switch, the far figure covers what the near one does, in the same colours: her hair, her face
// and her uniform, with nothing that she does not wear.
TEST(FarFigure, LooksAsTheNearFigureDoes) {
  // Long and short hair, a boy and girls, light and dark uniforms.
  constexpr const char* kClassmates[] = {"Rina", "Kenta", "Mio", "Yuna", "Riku"};
  constexpr float kMostColorGap = 0.05f;
  constexpr float kMostAreaChange = 0.15f;
  SchoolYard yard;
  for (const char* name : kClassmates) {
    SCOPED_TRACE(name);
    yard.Choose(name);
    yard.DrawnWithHerAt(yard.SwitchDistance() * 0.5f);
    const SchoolYard::Looks looks = yard.Compare();
    ASSERT_GT(looks.nearPixels, 1000);
    EXPECT_NEAR(static_cast<float>(looks.farPixels) / static_cast<float>(looks.nearPixels), 1,
                kMostAreaChange);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_NEAR(looks.farColor[channel], looks.nearColor[channel], kMostColorGap) << "channel " << channel;
    }
    // Out of the way of the next.
    yard.DrawnWithHerAt(-yard.SwitchDistance());
  }
}

}  // namespace
}  // namespace content
