/*
 * Builds the test yard out of plain boxes and moves the player about in it. YardStage hands Stage
 * a builder that lays the ground, adds her and then applies the test's Dressing, and its
 * constructor runs one frame before the test gets control. Forward turns one request into key,
 * stick or touch input, and Walk adds the timing to it.
 */
#include "support/Yard.h"

#include "content/Palette.h"
#include "content/scenes/common/Walkable.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PkyController.h"

namespace support {
namespace yard {
namespace {

using namespace engine;
namespace palette = content::palette;

constexpr float kFloorThickness = 1;
constexpr float kFloorSide = 40;

// A solid, drawn box on the world layer.
void AddBlock(Scene& scene, std::string name, const Vec3& centre, const Vec3& size, const Color& color) {
  Object& block = scene.Create(std::move(name), centre);
  // Collider and mesh share one size, so what is seen is exactly what blocks her.
  block.Add<BoxCollider>(size);
  block.Add<MeshRenderer>(MeshBuilder{}.Paint(color).Box(Vec3{0}, size).Build());
}

// Every stair is a solid block from the ground up to its own top. The first is 0.18 m high and
// centred at z = 2.15; the twelfth is 2.16 m high and ends at z = 5.6, where the landing begins at
// the same height.
void AddStairs(Scene& scene) {
  for (int stair = 0; stair < kStairCount; ++stair) {
    const float top = kRise * static_cast<float>(stair + 1);
    const float z = kStairsStart + kTread * (static_cast<float>(stair) + 0.5f);
    AddBlock(scene, "Stair" + std::to_string(stair), {kStairsLane, top / 2, z}, {kStairsWidth, top, kTread},
             stair % 2 == 0 ? palette::kBrick : palette::kCoral);
  }
  const float landingDepth = kLandingEnd - kLandingStart;
  AddBlock(scene, "Landing",
           {kStairsLane, kLandingHeight - kLandingThickness / 2, kLandingStart + landingDepth / 2},
           {kStairsWidth, kLandingThickness, landingDepth}, palette::kBrick);
}

}  // namespace

content::Walkable Build(Scene& scene, const content::Spot& start, content::ui::TouchLayout touch) {
  // Centred half its thickness down, so that its top is at y = 0, the height the other blocks
  // stand on.
  AddBlock(scene, "Floor", {0, -kFloorThickness / 2, 0}, {kFloorSide, kFloorThickness, kFloorSide},
           palette::kPaving);
  AddBlock(scene, "Wall", {kWallX, kWallHeight / 2, 4}, {kWallThickness, kWallHeight, 16}, palette::kPlaster);
  AddBlock(scene, "Step", kStep.Centre(kStepHeight / 2), {kStep.Width(), kStepHeight, kStep.Depth()},
           palette::kConcrete);
  AddStairs(scene);
  return content::AddWalkable(scene, start, touch);
}

}  // namespace yard

// The builder copies start and dress, so it does not lean on the constructor's parameters if the
// scene is built again later.
YardStage::YardStage(playtest::Options options, const content::Spot& start, Dressing dress)
    : Stage(
          [start, dress](engine::Scene& scene) {
            content::Walkable walkable = yard::Build(scene, start, dress.touch);
            // A default Dressing has no function, and calling an empty std::function throws.
            if (dress.dress) dress.dress(walkable);
          },
          std::move(options)) {
  // One frame, so that the camera has been placed behind her.
  Frame();
}

// These look their component up afresh on each call, so call them again after Reload instead of
// keeping a reference.
game::PkyController& YardStage::Controller() { return Player().Require<game::PkyController>(); }
engine::CharacterController& YardStage::Capsule() { return Player().Require<engine::CharacterController>(); }
engine::Animator& YardStage::PlayerAnimator() { return Player().Require<engine::Animator>(); }
engine::OrbitRig& YardStage::Rig() { return The<engine::OrbitRig>(); }
engine::Object& YardStage::Eye() { return engine::Camera::Main(GetScene())->Owner(); }

// Measuring starts 0.3 s after `move` begins, so that setting off is not counted, and the same
// pause after letting go gives her time to stop. The result is the straight line between two
// points, not the length of the path: at a steady 1.5 m/s, 2 s gives 3 m, but a full circle gives
// about nothing.
float YardStage::Travel(const std::function<void(bool held)>& move, double seconds) {
  constexpr double kSettingOff = 0.3;
  move(true);
  Wait(kSettingOff);
  const engine::Vec3 from = Player().Position();
  Wait(seconds);
  const engine::Vec3 to = Player().Position();
  move(false);
  Wait(kSettingOff);
  return glm::length(engine::Flat(to - from));
}

void YardStage::Reload() {
  GetEngine().Use<engine::SceneLoader>().Reload();
  Frame();
  Frame();
}

// The input stays down until this is called again with false. By touch the finger rests 40 pixels
// above the joystick's middle, a slight push, and those pixels hold for a 1280 by 720 screen.
void YardStage::Forward(bool held) {
  switch (GetHands()) {
    case playtest::Hands::kKeyboardAndMouse:
      return Key("W", held);
    case playtest::Hands::kController:
      return Stick(engine::Stick::kLeft, held ? engine::Vec2{0, 1} : engine::Vec2{0});
    case playtest::Hands::kTouch:
      return Touch(yard::kJoystickFinger, yard::kJoystickMiddle + yard::kSlightPush, held);
  }
}

void YardStage::Walk(double seconds) {
  Forward(true);
  Wait(seconds);
  Forward(false);
  // One frame for the release to be taken in before the test goes on.
  Frame();
}

}  // namespace support
