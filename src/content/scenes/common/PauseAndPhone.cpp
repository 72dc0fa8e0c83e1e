#include "content/scenes/common/PauseAndPhone.h"

#include "content/scenes/common/PhoneCameraView.h"
#include "content/scenes/common/PhoneInHand.h"
#include "content/scenes/common/PhoneScreen.h"
#include "content/scenes/common/SettingsPanel.h"
#include "content/sounds/Soundscape.h"
#include "content/widgets/Hud.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Canvas.h"
#include "game/customisation/CheckPostProcessAndroid.h"
#include "game/customisation/ObjectiveClothes.h"
#include "game/customisation/Options.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/PauseMenu.h"
#include "game/player/CineTouch.h"
#include "game/player/PcSmartphoneCamera.h"
#include "game/player/Phone.h"
#include "game/player/PlayerHeadIk.h"
#include "game/player/PlayerLaugh.h"
#include "game/player/RovizCamera.h"
#include "game/player/RovizSmartphone.h"

namespace content {
namespace {

// With post-processing on, what lies beyond this many metres goes soft, as through a good lens, and the
// colours grow richer by this share (0 unchanged, 100 doubled).
constexpr float kFocusMetres = 10;
constexpr float kAperture = 1;
constexpr float kRicherColours = 15;

struct Handset {
  PhoneInHand hand;
  game::RovizSmartphone* smartphone = nullptr;
  game::RovizCamera* camera = nullptr;
};

Handset AddPhoneItself(Walkable& walkable) {
  Handset phone;
  phone.hand = AddPhoneInHand(walkable.player);
  Object& owner = walkable.scene->Create("SmartphoneScreens");
  phone.smartphone = &owner.Add<game::RovizSmartphone>();
  phone.camera = &owner.Add<game::RovizCamera>();
  phone.camera->_shutterSfx = AddSound(owner, Sfx::kShutter);
  if (!walkable.scene->Use<Application>().IsMobile()) owner.Add<game::PcSmartphoneCamera>();
  return phone;
}

// The phone in her hand answers to Tab; a laugh answers to her shoulder button and Left Control.
void GiveHerThePhone(Walkable& walkable, const Handset& phone, Object& pausePanel) {
  Object& her = *walkable.player.root;
  her.Add<game::Phone>()._phone = phone.hand.model;
  auto& laugh = her.Add<game::PlayerLaugh>();
  laugh._pauseMenu = pausePanel;
  laugh._laughSfx = AddSound(her.AddChild("Laughter"), Sfx::kLaugh);
}

// The phone's camera takes the view from her eyes, or from her outstretched hand, and clears the screen of
// everything but itself.
void AimThroughThePhone(Walkable& walkable, const Handset& phone, const PhoneCameraView& view) {
  game::CineTouch& look = *walkable.look;
  look._targetFirstPerson = phone.hand.lens;
  look._selfieFirstPerson = phone.hand.selfieLens;
  look._fppCamTarget = phone.hand.farAhead;
  look._selfieCamTarget = phone.hand.face;
  look.sliderZoom = view.zoom;

  game::RovizCamera& camera = *phone.camera;
  camera.Player = walkable.player.root;
  camera._camera = walkable.camera;
  camera.PlayerHeadIk = walkable.player.root->Require<game::PlayerHeadIk>();
  camera._fovSlider = view.zoom;
  // The photo shows the world, without the markers and prompts that float over it.
  camera._disableToPhoto = {view.root, walkable.touchControls,
                            walkable.canvas->Require<Canvas>().Container()};
}

void WireSmartphone(Walkable& walkable, const Handset& phone, const PhoneScreen& screen,
                    const PhoneCameraView& view) {
  game::RovizSmartphone& smartphone = *phone.smartphone;
  smartphone._smartphoneUI = screen.body;
  smartphone._cameraUI = view.root;
  smartphone._disable = {&ui::HudRoot(*walkable.canvas)};
  // On a phone her buttons and weapon slots make way for the camera's own; the joystick stays, to walk.
  for (const char* touchOnly : {"TouchButtons", "WeaponSlots"}) {
    if (Object* buttons = walkable.touchControls->FindBelow(touchOnly))
      smartphone._disable.emplace_back(*buttons);
  }
  smartphone._freeLook = walkable.rig->Owner();
  smartphone.rovizCam = *phone.camera;
  smartphone._mainButtons = screen.mainButtons;
  smartphone._gallery = screen.gallery;
  smartphone._phoneTime = *screen.clock;
  smartphone.Player = walkable.player.root;
}

void WirePause(Walkable& walkable, game::PauseMenu& pause, const Handset& phone, const PhoneScreen& screen,
               Object& settings, bool atSchool) {
  pause._pauseMenu = screen.root;
  pause._settingsMenu = settings;
  pause._resumeButton = *screen.resume;
  pause.Player = walkable.player.root;
  pause.rayPlayerPos = phone.hand.wallProbe;
  pause._camera = walkable.camera->Owner();
  pause.cameraLookPause = phone.hand.pauseLook;
  pause.cameraPosPause = phone.hand.pauseView;
  pause.CameraRig = walkable.rig->Owner();
  pause.smartphone = phone.hand.model;
  pause.cameraUi = phone.smartphone->_cameraUI;
  pause.isCity = !atSchool;
}

void WireOptions(Walkable& walkable, game::Options& options, AudioSource& music, Object& settings,
                 const PhoneScreen& screen) {
  options._settingsMenu = settings;
  options._pauseMenu = screen.root;
  options._mainLight = walkable.sun;
  options._freeLook = walkable.rig;
  options._soundtrack = music;
}

// The choice is the one made before, and what she chooses here holds in the scenes that follow.
game::CheckPostProcessAndroid& AddFinishSwitch(Walkable& walkable) {
  Object& eye = walkable.camera->Owner();
  auto& volume = eye.Require<PostProcessVolume>();
  volume.depthOfField.focusDistance = kFocusMetres;
  volume.depthOfField.aperture = kAperture;
  volume.colorGrading.saturation = kRicherColours;
  return eye.Require<game::CheckPostProcessAndroid>();
}

}  // namespace

Object& AddPauseAndPhone(Walkable& walkable, AudioSource& music, bool atSchool) {
  auto& pause = walkable.managers->Add<game::PauseMenu>();
  auto& options = walkable.managers->Add<game::Options>();
  game::CheckPostProcessAndroid& finish = AddFinishSwitch(walkable);

  const Handset phone = AddPhoneItself(walkable);
  const PhoneCameraView view = AddPhoneCameraView(*walkable.canvas, *phone.camera, *phone.smartphone);
  const PhoneScreen screen = AddPhoneScreen(*walkable.canvas, pause, *phone.smartphone);
  Object& settings = AddSettingsPanel(*walkable.canvas, {&options, &pause, &finish, walkable.look,
                                                         walkable.scene->Find<game::ObjectiveClothes>()});

  AimThroughThePhone(walkable, phone, view);
  WireSmartphone(walkable, phone, screen, view);
  WirePause(walkable, pause, phone, screen, settings, atSchool);
  pause._settingsFirstOption = *options._dropdown;
  WireOptions(walkable, options, music, settings, screen);
  GiveHerThePhone(walkable, phone, *screen.root);
  return *screen.root;
}

}  // namespace content
