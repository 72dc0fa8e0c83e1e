/*
 * Puts up a small walled scene and hands back a ClassYard of pointers into it. BuildClassYard lays
 * the ground and walls and bakes the navigation mesh, then adds the player, the gate and the
 * managers, writing what it makes into the yard as it goes. Students come afterwards: DayIn
 * describes a day, AddStander narrows it to one spot, and AddStudent places the student with the
 * setting collected during the build.
 */
#include "support/ClassYard.h"

#include "content/Palette.h"
#include "content/scenes/common/Walkable.h"
#include "content/widgets/Hud.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/frame/GameOver.h"
#include "game/frame/MessageManager.h"
#include "game/murder/Countdown.h"
#include "game/murder/PoliceSchool.h"
#include "game/player/PlayerFOV.h"
#include "game/player/PlayerRaycast.h"
#include "game/player/Prompt.h"

namespace support {

using namespace engine;

namespace {

constexpr Vec3 kPlayerStart{-12, 0, -12};
constexpr float kWallHeight = 3;
constexpr float kThickness = 0.4f;

void AddBlock(Scene& scene, std::string name, const Vec3& centre, const Vec3& size, const Color& color) {
  Object& block = scene.Create(std::move(name), centre);
  block.Add<BoxCollider>(size);
  // Size and colour are captured by value, because a mesh built lazily may be made after this call
  // has returned.
  block.Add<MeshRenderer>(
      MeshBuilder::Lazy([size, color](MeshBuilder& mesh) { mesh.Paint(color).Box(Vec3{0}, size); }));
}

void AddGround(Scene& scene) {
  constexpr float kSide = 2 * ClassYard::kHalfSize;
  // Centred a quarter of a metre down, the half-metre slab has its top at y = 0. It reaches 16 m
  // out, past the fence's outer face at 15.4.
  AddBlock(scene, "Ground", {0, -0.25f, 0}, {kSide + 2, 0.5f, kSide + 2}, content::palette::kGrass);
  // Half a thickness outwards: the fence is centred at 15.2, so its inner face stands at 15 and
  // takes nothing from the yard.
  const float edge = ClassYard::kHalfSize + kThickness / 2;
  for (const float side : {-1.0f, 1.0f}) {
    AddBlock(scene, "Fence", {side * edge, kWallHeight / 2, 0}, {kThickness, kWallHeight, kSide},
             content::palette::kSnow);
    AddBlock(scene, "Fence", {0, kWallHeight / 2, side * edge}, {kSide, kWallHeight, kThickness},
             content::palette::kSnow);
  }
  AddBlock(scene, "Wall", ClassYard::kWallCentre, ClassYard::kWallSize, content::palette::kBrick);
  // Baked after the blocks are in place, so that the wall and its gap can count in the paths.
  scene.Use<NavMesh>().Bake({-ClassYard::kHalfSize, -1, -ClassYard::kHalfSize},
                            {ClassYard::kHalfSize, 3, ClassYard::kHalfSize});
}

// Roviz as every walkable scene has her, steered by the player.
void AddPlayer(Scene& scene, ClassYard& yard) {
  const content::Walkable walkable =
      content::AddWalkable(scene, {kPlayerStart, 0}, content::ui::TouchLayout::kSchool);
  yard.player = walkable.player.root;
  yard.playerAnimator = walkable.player.body.animator;
  yard.playerClips = &yard.player->Require<ClipPlayer>();
  yard.setting.player = yard.player;
  yard.setting.playerHead = walkable.player.body.head;
  yard.setting.playerRightHand = walkable.player.body.rightHand;
  yard.setting.rig = walkable.rig;
  yard.config = walkable.config;
  yard.dayCycle = walkable.dayCycle;
  yard.dayCycle->configGame = yard.config;
  yard.canvas = walkable.canvas;

  // Her reach, which picks the student beside her and fills the meter while she holds a button.
  auto& sight = yard.player->Add<game::PlayerFOV>();
  sight.defaultMask = game::layer::kSightMask;
  auto& reach = yard.player->Add<game::PlayerRaycast>();
  reach._interactLayer = MaskOf(game::layer::kInteract);
  reach._playerFov = sight;
  walkable.managers->Add<game::Prompt>();
}

void AddManagers(Scene& scene, ClassYard& yard) {
  // AddPlayer has to come first: config and canvas are null until it has run.
  Object& managers = yard.config->Owner();
  const content::ui::FeedDisplay feed = content::ui::AddMessageFeed(*yard.canvas);
  yard.feed = &feed.panel.Add<game::MessageManager>();
  yard.feed->chatPanel = feed.panel;
  yard.feed->textObject = feed.line;
  yard.gameOver = &managers.Add<game::GameOver>();

  yard.police = &scene.Create("Police").Add<game::PoliceSchool>();
  Object& countdown = scene.Create("Countdown");
  // Switched off before the clock goes on it, and left off by the build.
  countdown.SetActive(false);
  auto& clock = countdown.Add<game::Countdown>();
  clock.remainingTime = 120;
  clock.countdownText = countdown.Add<Label>();
  // The clock and the police refer to each other, so both are made before they are linked.
  clock._policeSchool = yard.police;
  yard.police->_countdown = clock;
}

}  // namespace

ClassYard BuildClassYard(Scene& scene) {
  ClassYard yard;
  yard.scene = &scene;
  AddGround(scene);
  AddPlayer(scene, yard);
  // A bare object without a collider: only its place matters to the setting.
  yard.setting.exit = &scene.Create("Gate", ClassYard::kExit);
  AddManagers(scene, yard);
  return yard;
}

content::spots::StudentDay DayIn(Vec3 start, std::vector<Vec3> route, Vec3 friends, Vec3 desk, Vec3 lunch) {
  // The start yaw is 0 unless the caller changes it. At lunch the student looks 3 m along +z: from
  // {10, 0, -10} towards {10, 0, -7}.
  return {.start = {start, 0},
          .route = std::move(route),
          .chatLook = friends,
          .desk = desk,
          .lunch = lunch,
          .lunchLook = lunch + Vec3{0, 0, 3}};
}

content::Student AddStudent(ClassYard& yard, const content::Person& person,
                            const content::spots::StudentDay& day) {
  return content::AddStudent(*yard.scene, person, day, 1, yard.setting);
}

content::Student AddStander(ClassYard& yard, const content::Person& person, Vec3 spot, Vec3 facing) {
  content::spots::StudentDay day = DayIn(spot, {spot}, facing);
  // `facing` is a point to look at and not a direction, so it must differ from `spot`, or there is
  // no heading to take.
  day.start.yaw = YawOf(facing - spot);
  return AddStudent(yard, person, day);
}

std::vector<std::string> Lines(const ClassYard& yard) {
  std::vector<std::string> lines;
  for (const auto& message : yard.feed->messageList) lines.push_back(message.text);
  return lines;
}

const content::Person& Classmate(int number) {
  const auto classmates = content::roster::Classmates();
  // Numbers past the end wrap round: in a roster of ten, 12 gives the entry at index 2. Numbers
  // are meant to be zero or more.
  return classmates[static_cast<std::size_t>(number) % classmates.size()];
}

}  // namespace support
