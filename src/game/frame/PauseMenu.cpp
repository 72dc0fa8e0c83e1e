#include "game/frame/PauseMenu.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerHeadIk.h"

namespace game {
namespace {

// Of the remaining way, per real second: the camera's glide and her turn from a wall.
constexpr float kGlideRate = 10;
constexpr float kTurnRate = 10;
// Degrees that she turns from a wall as the pause opens, and that she adds each frame while one is there.
constexpr float kTurnFromWall = 90;
constexpr float kTurnPerFrame = 1;
// Metres ahead of her within which a wall makes her turn.
constexpr float kWallReach = 0.7f;
// Metres that the camera keeps from a wall in the way of the pause viewpoint.
constexpr float kLensRadius = 0.2f;
// The probe sees what rays see by default: not her own capsule, nor what only stops feet.
constexpr LayerMask kWallMask = kAllLayers & ~MaskOf(layer::kPlayer);

constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kEmptyHand = "Hand";

}  // namespace

void PauseMenu::Start() {
  // The panels are drawn over the rest of the interface, so that no line of it is left cut off by them.
  for (const Ref<Object>& panel : {_pauseMenu, _settingsMenu}) {
    if (panel && panel->Parent()) panel->SetParent(panel->Parent());
  }
  _config = Get<ConfigGame>();
  if (!_config) _config = GetScene().Find<ConfigGame>();
  if (const auto* look = Player ? Player->Get<PlayerHeadIk>() : nullptr)
    defaultPlayerHeadIKLook = look->lookObj;
}

void PauseMenu::Update() {
  if (ToggleRequested()) SwitchPause();
  if (_pauseMenu->IsActive() && !isCity) HoldPausePose();
  ProbeForWall();
}

// Escape, an on-screen control that stands for it, or the controller's Start; never in the middle of
// something, nor while she looks through her phone's camera.
bool PauseMenu::ToggleRequested() const {
  const auto& input = Use<Input>();
  const bool pressed = input.Virtual(Key::kEscape).down || input.Direct(button::kStart).down;
  return pressed && !ConfigGame::isInteracting && !CameraUiShows();
}

bool PauseMenu::IsBusy() const {
  return ConfigGame::isInteracting || ConfigGame::isKilling || ConfigGame::isPushing;
}

bool PauseMenu::CameraUiShows() const { return cameraUi && cameraUi->IsActive(); }

void PauseMenu::SwitchPause() {
  if (_pauseMenu->IsActive()) {
    _pauseMenu->SetActive(false);
    ResumeGame(true);
    return;
  }
  if (IsBusy() || _settingsMenu->IsActive()) return;
  _pauseMenu->SetActive(true);
  if (ConfigGame::isController) FocusOn(_resumeButton);
  Pausegame();
}

void PauseMenu::Pausegame() {
  if (IsBusy()) return;
  if (!isCity && Player) {
    auto& animator = Player->Require<Animator>();
    animator.SetBool("Phone", true);
    CameraRig->SetActive(false);
    smartphone->SetActive(true);
    auto& controller = Player->Require<PkyController>();
    auto& head = Player->Require<PlayerHeadIk>();
    // A second pause over the first (the settings closed by Start, which opens the panel again) keeps what
    // the first found.
    if (!_posing) {
      _heldElsewhere = !controller.IsEnabled();
      _lookBeforePause = head.lookObj;
    }
    _posing = true;
    controller.SetEnabled(false);
    animator.SetBool("Walk", false);
    animator.SetBool("Run", false);
    head.lookObj = smartphone;
    if (raycastTrigger) newRotPlayer = EulerAngles(Player->LocalRotation()) + Vec3{0, kTurnFromWall, 0};
  }
  if (ConfigGame::isMobile) {
    ShowMobileControls(false);
  } else if (_config) {
    _config->SwitchMouseLock(false);
  }
  auto* inventory = Player ? Player->Get<WeaponInventory>() : nullptr;
  if (!isCity && inventory && inventory->_weaponString != kEmptyHand) inventory->PutAwayWeapon();
}

void PauseMenu::ResumeGame(bool camera) {
  if (!isCity && Player) {
    Player->Require<Animator>().SetBool("Phone", false);
    if (camera) CameraRig->SetActive(true);
    smartphone->SetActive(false);
    Player->Require<PkyController>().SetEnabled(!_heldElsewhere);
    Player->Require<PlayerHeadIk>().lookObj = _heldElsewhere ? _lookBeforePause : defaultPlayerHeadIKLook;
    _posing = false;
  }
  _pauseMenu->SetActive(false);
  if (ConfigGame::isMobile) {
    ShowMobileControls(true);
  } else if (!CameraUiShows() && !_heldElsewhere && _config) {
    _config->SwitchMouseLock(true);
  }
}

void PauseMenu::Settings() {
  _pauseMenu->SetActive(false);
  _settingsMenu->SetActive(true);
  if (ConfigGame::isController) FocusOn(_settingsFirstOption);
}

void PauseMenu::Back() {
  _settingsMenu->SetActive(false);
  _pauseMenu->SetActive(true);
  if (ConfigGame::isController) FocusOn(_resumeButton);
}

bool PauseMenu::IsOpen() const { return _pauseMenu->IsActive() || _settingsMenu->IsActive(); }

void PauseMenu::ResetDay() { Use<SceneLoader>().Load(GetScene().Name()); }

void PauseMenu::Quit() { Use<SceneLoader>().Load(kMainMenu); }

// The camera glides to the pause viewpoint, and she turns from a wall that would stand between them. Both
// keep real time, so they carry on even while game time stands still.
void PauseMenu::HoldPausePose() {
  const float seconds = Use<Time>().RealDelta();
  if (_camera && cameraPosPause && cameraLookPause) {
    _camera->SetPosition(Lerp(_camera->Position(), ClearViewpoint(), seconds * kGlideRate));
    _camera->LookAt(cameraLookPause->Position());
  }
  if (raycastTrigger && Player) {
    newRotPlayer.y += kTurnPerFrame;
    Player->SetLocalRotation(Slerp(Player->LocalRotation(), Euler(newRotPlayer), seconds * kTurnRate));
  }
}

// The pause viewpoint, or short of it where a wall stands between it and her, so that the camera never
// looks at her from inside the wall.
Vec3 PauseMenu::ClearViewpoint() const {
  const Vec3 wanted = cameraPosPause->Position();
  if (!rayPlayerPos) return wanted;
  const Vec3 from = rayPlayerPos->Position();
  const Vec3 way = wanted - from;
  const auto hit = Use<Physics>().SphereCast(from, kLensRadius, way, glm::length(way), layer::kSightMask);
  return hit ? from + Normalized(way) * hit->distance : wanted;
}

// Only a plain wall counts: a student or a door in front of her leaves the answer as it was.
void PauseMenu::ProbeForWall() {
  if (!rayPlayerPos || !Player) return;
  const auto hit = Use<Physics>().Raycast(rayPlayerPos->Position(), Player->Forward(), kWallReach, kWallMask);
  if (!hit) {
    raycastTrigger = false;
  } else if (hit->collider->Owner().HasTag(kUntagged)) {
    raycastTrigger = true;
  }
}

void PauseMenu::FocusOn(const Ref<Control>& control) {
  auto& ui = Use<Ui>();
  ui.Select(nullptr);
  ui.Select(control.Get());
}

void PauseMenu::ShowMobileControls(bool shown) {
  if (!_config) return;
  for (const Ref<Object>& control : _config->_mobileObj) {
    if (control) control->SetActive(shown);
  }
}

}  // namespace game
