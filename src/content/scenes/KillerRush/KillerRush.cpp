#include "content/scenes/KillerRush/KillerRush.h"

#include <algorithm>

#include "content/Palette.h"
#include "content/clips/Staging.h"
#include "content/scenes/KillerRush/Crowd.h"
#include "content/scenes/KillerRush/Screens.h"
#include "content/scenes/common/HeldInHand.h"
#include "content/scenes/common/Walkable.h"
#include "content/sounds/Soundscape.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/ADS/InterstitialAds.h"
#include "game/KillerRush/AttackTriggerKillerRun.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/KillerRush/PlayerKillerRush.h"
#include "game/KillerRush/Timer.h"
#include "game/Tags.h"
#include "game/customisation/SetCursorPC.h"

namespace content {
namespace {

constexpr float kMatchSeconds = 75;
// Generous, and reaching a little behind her, since she runs through those she is chasing.
constexpr Vec3 kReachSize{2, 1.6f, 1.9f};
constexpr Vec3 kReachCentre{0, 0.9f, 0.65f};
// Metres: farther back than at school, to see the crowd.
constexpr float kCameraDistance = 4.4f;
// Of the rig's vertical range: high enough to look down on the crowd, over the heads of those who pass by
// the camera.
constexpr float kCameraHeight = 0.62f;

// The handle lies along z through the origin, with the dish beyond it.
void DrawFryingPan(MeshBuilder& mesh) {
  mesh.Paint(palette::kCrimson).Rod({0, 0, -0.08f}, {0, 0, 0.14f}, 0.019f);
  mesh.Paint(palette::kSteel).Rod({0, 0, 0.14f}, {0, 0, 0.26f}, 0.011f);
  const auto dish = mesh.At({0.04f, 0, 0.44f}, Euler(0, 0, 90));
  mesh.Paint(palette::kIron).Lathe(Vec3{0}, {{0, 0}, {0.15f, 0}, {0.19f, 0.05f}, {0.18f, 0.055f}}, 16);
  mesh.Paint(palette::kSlate).Lathe(Vec3{0}, {{0.18f, 0.055f}, {0.145f, 0.012f}, {0, 0.012f}}, 16);
}

void GiveFryingPan(const PlayerRig& player) {
  static const MeshPtr shape = MeshBuilder::Lazy(DrawFryingPan);
  HeldInHandOf(
      AddMesh(*player.body.rightHand, "FryingPan", shape, Material::Make({.outline = 0.004f}), staging::kGrip)
          .Owner());

  Object& reach = player.root->AddChild("PanReach");
  reach.SetLayer(game::layer::kVolume);
  auto& box = reach.Add<BoxCollider>(kReachSize, kReachCentre);
  box.isTrigger = true;
  box.SetEnabled(false);
  reach.Add<game::AttackTriggerKillerRun>();
  AddSound(reach, Sfx::kSwing, 0.6f);
  player.root->Add<game::PlayerKillerRush>().BoxTrigger = reach;
}

// Until a map is chosen there is no player, no clock, and a camera that stays where it is put.
game::KillerRushManager& AddMatch(const Walkable& walkable) {
  Object& managers = *walkable.managers;
  auto& match = managers.Add<game::KillerRushManager>();
  match.Player = walkable.player.root;
  match.Camera = walkable.camera->Owner();
  match.orbitCamera = walkable.rig->Owner();
  match.MobileObject = walkable.touchControls;
  match.NpcsParent = walkable.scene->Create("Students");
  match.ads = managers.Add<game::InterstitialAds>();
  managers.GetOrAdd<game::SetCursorPC>().isMouseVisible = true;

  auto& timer = managers.Add<game::Timer>();
  timer.remainingTime = kMatchSeconds;
  timer.SetEnabled(false);
  match.Player->SetActive(false);
  match.Camera->Require<CameraBrain>().SetEnabled(false);
  walkable.rig->distance = kCameraDistance;
  walkable.rig->yAxis.value = kCameraHeight;
  return match;
}

void AddMapChoice(Object& canvas, Ref<game::KillerRushManager> match, Ref<Object> wanderCentre) {
  const auto choose = [match, wanderCentre](const RushMap& map) {
    match->SelectMap(map.name);
    StageMap(*match, *wanderCentre, map);
  };
  // A map that is not one of ours has no arena to open: the button waits for one that is.
  const auto start = [match] {
    const auto map = std::ranges::find(kRushMaps, game::KillerRushManager::LevelScene, &RushMap::name);
    if (map == std::end(kRushMaps)) return;
    OpenMap(match->GetScene(), *map);
    match->StartGame();
  };
  AddRushMapChoice(canvas, *match, choose, start);
  StageMap(*match, *wanderCentre, kRushMaps[0]);
}

}  // namespace

SceneBuild BuildKillerRush(Scene& scene) {
  const Walkable walkable = AddWalkable(scene, kRushMaps[0].arena->playerStart, ui::TouchLayout::kNoButtons);
  GiveFryingPan(walkable.player);
  game::KillerRushManager& match = AddMatch(walkable);
  co_yield 0.4f;

  AddArenas(scene, match);
  Object& wanderCentre = scene.Create("WanderCentre");
  match.NpcKillerRush = RushStudentTemplate(wanderCentre);
  co_yield 0.9f;

  AddMusic(scene, Track::kKillerRush);
  AddRushHud(*walkable.canvas, match);
  AddMapChoice(*walkable.canvas, match, wanderCentre);
  AddRushResult(*walkable.canvas, match);
  AddRushPause(*walkable.canvas, match);
}

}  // namespace content
