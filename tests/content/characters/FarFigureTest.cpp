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

  SkinnedStandIn& Student() { return *_student; }

  // Another classmate, by name, in place of the one found first.
  void Choose(const std::string& name) {
    _student = _driver.Find(name).Get<SkinnedStandIn>();
    _student->Owner().Get<NavAgent>()->SetEnabled(false);
  }

  // How many of her pixels differ from the picture without her, and their mean colour.
  struct Look {
    int pixels = 0;
    Color color{0};
  };
  // Her look at each of two levels of her group, drawn from the same frame: nothing else moves between them.
  std::pair<Look, Look> Compare(std::size_t finer, std::size_t coarser) {
    LodGroup& group = *_student->Get<LodGroup>();
    const std::vector<LodGroup::Level> levels = group.Levels();
    constexpr float kAlways = 0, kNever = 1000;
    const auto drawnAs = [&](std::size_t shown) {
      std::vector<LodGroup::Level> forced = levels;
      for (std::size_t level = 0; level < forced.size(); ++level) {
        forced[level].screenHeight = level == shown ? kAlways : kNever;
      }
      group.SetLevels(forced);
      _driver.Loop().Draw();
      return _driver.GetEngine().Use<Renderer>().ReadScreen();
    };
    const Pixels without = drawnAs(levels.size());
    const auto lookOf = [&](const Pixels& with) {
      Look look;
      for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
          if (with.At(x, y) == without.At(x, y)) continue;
          ++look.pixels;
          look.color += with.At(x, y);
        }
      }
      look.color /= static_cast<float>(std::max(1, look.pixels));
      return look;
    };
    const std::pair looks{lookOf(drawnAs(finer)), lookOf(drawnAs(coarser))};
    group.SetLevels(levels);
    return looks;
  }

  // Metres from the camera at which she fills that share of the screen's height.
  float DistanceAt(float screenHeight) {
    const Camera& camera = *Camera::Main(_driver.GetScene());
    const float unitHeight =
        Quality::kLevels[0].detail / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
    return _student->Get<LodGroup>()->Size() * unitHeight / screenHeight;
  }

  // What she adds to the frame with her hips that far ahead of the camera: the same frame is drawn with her
  // and without her, so that nothing else can change between them.
  DrawStats CostAt(float metres) {
    Place(metres);
    const DrawStats with = Drawn();
    LodGroup& group = *_student->Get<LodGroup>();
    group.SetEnabled(false);
    for (const SkinnedStandIn::Level& level : _student->standIns) level.renderer->SetEnabled(false);
    for (const Ref<SkinnedMeshRenderer>& part : _student->parts) {
      if (part) part->SetEnabled(false);
    }
    const DrawStats without = Drawn();
    group.SetEnabled(true);
    for (const SkinnedStandIn::Level& level : _student->standIns) level.renderer->SetEnabled(true);
    for (const Ref<SkinnedMeshRenderer>& part : _student->parts) {
      if (part) part->SetEnabled(true);
    }
    return {with.triangles - without.triangles, with.batches - without.batches};
  }

  DrawStats Drawn() {
    _driver.Loop().Draw();
    return _driver.GetEngine().Use<Renderer>().Stats();
  }

  // Puts her hips that far ahead of the camera, or behind it for a negative distance, and runs a frame.
  void Place(float metres) {
    const Object& camera = Camera::Main(_driver.GetScene())->Owner();
    Object& hips = *_student->Get<LodGroup>()->anchor;
    const Vec3 hipsOverFeet = hips.Position() - _student->Owner().Position();
    // Beside the player, who stands in the middle of the picture, with her hips that far from the eye.
    const Vec3 ahead = Normalized(Flat(camera.Forward()));
    const Vec3 aside = Normalized(glm::cross(kUp, ahead)) * kBesideHer;
    const float below = camera.Position().y - hips.Position().y;
    const float along = std::sqrt(std::max(0.f, metres * metres - below * below - kBesideHer * kBesideHer));
    const Vec3 feet =
        Flat(camera.Position()) + ahead * std::copysign(along, metres) + aside - Flat(hipsOverFeet);
    _student->Owner().SetPosition(feet + Vec3{0, _student->Owner().Position().y, 0});
    // Facing the camera.
    _student->Owner().SetRotation(Euler(0, camera.Yaw() + 180, 0));
    _driver.Frame();
  }

 private:
  playtest::Driver _driver;
  SkinnedStandIn* _student = nullptr;
};

// Each switch between her levels, as the player's camera sees her at low quality.
struct Switch {
  float screenHeight;
  std::size_t finer;
  // What she costs just beyond it, at most: the coarser figure keeps its outline, a second batch of as many
  // triangles; the far one has none.
  int batches;
  int triangles;
  // What she costs just within it, at least: a batch for each part, and how many times the triangles.
  int batchesWithin;
  float dearer;
};
constexpr Switch kSwitches[] = {
    {kCoarseFigureScreenHeight, 0, 2, 2 * kCoarseFigureTriangles, 3, 1.5f},
    {kFarFigureScreenHeight, 1, 1, kFarFigureTriangles, 1,
     0.8f * kCoarseFigureTriangles / kFarFigureTriangles},
};

TEST(FarFigure, TurnsCoarserAtEachSwitchDistance) {
  SchoolYard yard;
  for (const Switch& at : kSwitches) {
    SCOPED_TRACE(at.screenHeight);
    const float metres = yard.DistanceAt(at.screenHeight);
    const DrawStats within = yard.CostAt(metres * 0.95f);
    const DrawStats beyond = yard.CostAt(metres * 1.05f);
    EXPECT_EQ(beyond.batches, at.batches);
    EXPECT_LE(beyond.triangles, at.triangles);
    EXPECT_GT(beyond.triangles, at.triangles / 2);
    EXPECT_GE(within.batches, at.batchesWithin);
    EXPECT_GT(static_cast<float>(within.triangles), at.dearer * static_cast<float>(beyond.triangles))
        << within.triangles << " within, " << beyond.triangles << " beyond";
  }
}

// Seen at each switch, the coarser figure covers what the finer one does, in the same colours: her hair, her
// face and her uniform, with nothing that she does not wear.
TEST(FarFigure, LooksTheSameAcrossEachSwitch) {
  // Long and short hair, boys and girls, light and dark uniforms; and the senpai, who has every hair of the
  // custom mode with him, all hidden but one.
  constexpr const char* kClassmates[] = {"Rina", "Kenta", "Mio", "Yuna", "Riku", "Haruto"};
  constexpr float kMostColorGap = 0.05f;
  constexpr float kMostAreaChange = 0.15f;
  SchoolYard yard;
  for (const char* name : kClassmates) {
    yard.Choose(name);
    for (const Switch& at : kSwitches) {
      SCOPED_TRACE(testing::Message() << name << " at " << at.screenHeight);
      yard.Place(yard.DistanceAt(at.screenHeight));
      const auto [finer, coarser] = yard.Compare(at.finer, at.finer + 1);
      ASSERT_GT(finer.pixels, 1000);
      EXPECT_NEAR(static_cast<float>(coarser.pixels) / static_cast<float>(finer.pixels), 1, kMostAreaChange);
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(coarser.color[channel], finer.color[channel], kMostColorGap) << "channel " << channel;
      }
    }
    // Out of the way of the next.
    yard.Place(-yard.DistanceAt(kFarFigureScreenHeight));
  }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// Where a figure's vertices stand now.
Box3 PosedBounds(const SkinnedMeshRenderer& renderer) {
  std::vector<Vec3> positions, normals;
  renderer.Pose(positions, normals);
  Box3 bounds;
  for (const Vec3& position : positions) bounds.Include(position);
  return bounds;
}

// A body that has fallen, as a ragdoll leaves it, is drawn lying where it lies at every distance: the far
// figures move with the same bones as her parts.
TEST(FarFigure, LiesWhereHerBonesLie) {
  constexpr float kMostGap = 0.05f;
  SchoolYard yard;
  SkinnedStandIn& student = yard.Student();
  Object& hips = *student.Get<LodGroup>()->anchor;
  // Tipped over onto her back and a metre aside, as a fall would leave her.
  hips.SetRotation(hips.Rotation() * Euler(-90, 0, 0));
  hips.SetPosition(hips.Position() + Vec3{1, -0.6f, 0});

  Box3 parts;
  for (const Ref<SkinnedMeshRenderer>& part : student.parts) {
    if (part && part->IsLive()) parts.Include(PosedBounds(*part));
  }
  ASSERT_LT(parts.Size().y, 1) << "she lies down";
  for (const SkinnedStandIn::Level& level : student.standIns) {
    const Box3 figure = PosedBounds(*level.renderer);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(figure.min[axis], parts.min[axis], kMostGap)
          << level.triangles << " triangles, axis " << axis;
      EXPECT_NEAR(figure.max[axis], parts.max[axis], kMostGap)
          << level.triangles << " triangles, axis " << axis;
    }
  }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// A change of hair in play shows on the far figures from the next frame.
TEST(FarFigure, ChangesHairWithHer) {
  SchoolYard yard;
  yard.Choose("Haruto");
  yard.Place(yard.DistanceAt(kFarFigureScreenHeight) * 1.05f);
  SkinnedStandIn& senpai = yard.Student();
  Object& hairs = senpai.Owner().Child(3);
  ASSERT_GT(hairs.Children().size(), 1);
  const MeshPtr before = senpai.standIns.back().renderer->mesh;
  const DrawStats cost = yard.CostAt(yard.DistanceAt(kFarFigureScreenHeight) * 1.05f);

  hairs.Child(0).SetActive(false);
  hairs.Child(1).SetActive(true);
  yard.Place(yard.DistanceAt(kFarFigureScreenHeight) * 1.05f);
  EXPECT_NE(senpai.standIns.back().renderer->mesh, before);
  EXPECT_EQ(yard.CostAt(yard.DistanceAt(kFarFigureScreenHeight) * 1.05f).batches, cost.batches);
  const auto [near, far] = yard.Compare(0, 2);
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(far.color[channel], near.color[channel], 0.05f);
}

}  // namespace
}  // namespace content
