#include "content/scenes/common/Walkable.h"

#include "content/widgets/Hud.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/OrbitRig.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "game/Tags.h"
#include "game/customisation/CheckPostProcessAndroid.h"
#include "game/customisation/SetCursorPC.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/DayCycle.h"
#include "game/player/Cine.h"
#include "game/player/CineTouch.h"
#include "game/player/FixCamBug.h"
#include "game/player/OrbitCameraZoom.h"
#include "game/player/TouchField.h"

namespace content {
namespace {

// Degrees of the camera's vertical view, and how far from her chest it stays when nothing is in the way.
constexpr float kFieldOfView = 50;
constexpr float kCameraDistance = 3.4f;
// Halfway between looking up at her and down on her.
constexpr float kCameraHeight = 0.5f;
// Metres. A near plane this close, and a lens that keeps this far from walls, clear the corners of the widest
// view, 70 degrees at 20:9, and leave the lens room behind her head when her back is to a wall.
constexpr float kNearClip = 0.05f;
constexpr float kLensRadius = 0.12f;

void AddManagers(Walkable& walkable) {
  Scene& scene = *walkable.scene;
  Object& managers = scene.Create("Managers");
  walkable.managers = &managers;
  walkable.config = &managers.Add<game::ConfigGame>();
  walkable.dayCycle = &managers.Add<game::DayCycle>();
  walkable.config->_dayCycle = walkable.dayCycle;
  // The mouse looks around, so the cursor is held in the window until a menu frees it.
  managers.Add<game::SetCursorPC>().isMouseVisible = false;

  Object& sun = scene.Create("Sun");
  walkable.sun = &sun.Add<Light>();
  walkable.dayCycle->_sun = walkable.sun;
}

// The camera sees what the orbit rig sees, through the finish that the player chose in the menu.
void AddCamera(Walkable& walkable, const Spot& start) {
  Scene& scene = *walkable.scene;
  Object& eye = scene.Create("Main Camera", start.At({0, 2, -kCameraDistance}));
  walkable.camera = &eye.Add<Camera>();
  walkable.camera->fieldOfView = kFieldOfView;
  walkable.camera->nearClip = kNearClip;
  eye.Add<CameraBrain>();
  auto& finish = eye.Add<game::CheckPostProcessAndroid>();
  finish._postProcessLayer = eye.Add<PostProcessLayer>();
  finish._postProcessVolume = eye.Add<PostProcessVolume>();

  Object& rigObject = scene.Create("FreeLook", eye.Position());
  OrbitRig& rig = rigObject.Add<OrbitRig>();
  rig.xAxis.value = start.yaw;
  rig.yAxis.value = kCameraHeight;
  rig.fieldOfView = kFieldOfView;
  rig.distance = kCameraDistance;
  rig.lensRadius = kLensRadius;
  // Posts and railings stop her feet, and would stand in front of the lens or hold it inside them too.
  rig.obstacles = game::layer::kSolidMask;
  walkable.rig = &rig;
  walkable.config->_freeLook = rig;
}

void GiveButtonPictures(game::ConfigGame& config) {
  config._interactButtonKeyboard = ui::KeyPicture("e");
  config._interactButtonController = ui::PadPicture("x");
  config._killButtonKeyboard = ui::KeyPicture("f");
  config._killButtonController = ui::PadPicture("b");
  config._yButtonKeyboard = ui::KeyPicture("r");
  config._yButtonController = ui::PadPicture("y");
  config._aButtonKeyboard = ui::KeyPicture("q");
  config._aButtonController = ui::PadPicture("a");
  // The conversation's choices lie as the controller's face buttons do: Y, X, B and A.
  config.KeyW = ui::KeyPicture("w");
  config.KeyA = ui::KeyPicture("a");
  config.KeyS = ui::KeyPicture("s");
  config.KeyD = ui::KeyPicture("d");
  config.KeyWController = ui::PadPicture("y");
  config.KeyAController = ui::PadPicture("x");
  config.KeyDController = ui::PadPicture("b");
  config.KeySController = ui::PadPicture("a");
  config.LeftArrow = ui::KeyPicture("left");
  config.RightArrow = ui::KeyPicture("right");
  config.LB = ui::PadPicture("lb");
  config.RB = ui::PadPicture("rb");
}

// The touch controls come first, so that the look area lies under the rest of the interface.
ui::TouchControls AddInterface(Walkable& walkable, ui::TouchLayout touchLayout) {
  Object& canvas = ui::AddCanvas(*walkable.scene);
  walkable.canvas = &canvas;
  const ui::TouchControls touch = ui::AddTouchControls(canvas, touchLayout);
  walkable.touchControls = &touch.root;

  game::ConfigGame& config = *walkable.config;
  config._mobileObj = {touch.root};
  config._talkUI = ui::AddConversationPanel(canvas).choices;
  GiveButtonPictures(config);
  return touch;
}

// The look components ride on her, so they rest while she is away, as before a Killer Rush match, and leave
// the camera to whoever has placed it.
void AddLook(Walkable& walkable, const ui::TouchControls& touch) {
  Object& player = *walkable.player.root;
  OrbitRig& rig = *walkable.rig;
  rig.follow = player;
  rig.lookAt = walkable.player.controller->normalCamlook;

  auto& look = player.Add<game::CineTouch>();
  look.cineCam = rig;
  look.playerBody = player;
  look.touchField = touch.lookArea.Owner().Add<game::TouchField>();
  walkable.look = &look;

  player.Add<game::Cine>().cam = rig;
  player.Add<game::OrbitCameraZoom>().freeLookCamera = rig;
  auto& fix = player.Add<game::FixCamBug>();
  fix._brain = walkable.camera->Owner().Require<CameraBrain>();
  fix._freelook = rig.Owner();
}

void SteerPlayer(const Walkable& walkable, Joystick& joystick) {
  game::PkyController& controller = *walkable.player.controller;
  controller._joystick = joystick;
  controller._cineFreelook = walkable.rig;
  controller.cam = walkable.camera->Owner();
  if (Object* run = walkable.touchControls->FindBelow("Run")) {
    run->Require<VirtualButton>().onPress = [her = Ref<game::PkyController>(controller)] {
      if (her) her->MobileSwitchRun();
    };
  }
}

}  // namespace

Walkable AddWalkable(Scene& scene, const Spot& start, ui::TouchLayout touchLayout) {
  Walkable walkable;
  walkable.scene = &scene;
  AddManagers(walkable);
  AddCamera(walkable, start);
  const ui::TouchControls touch = AddInterface(walkable, touchLayout);
  walkable.player = AddPlayer(scene, start.position, start.yaw);
  AddLook(walkable, touch);
  SteerPlayer(walkable, touch.joystick);
  return walkable;
}

}  // namespace content
