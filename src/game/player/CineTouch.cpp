#include "game/player/CineTouch.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "game/Buttons.h"
#include "game/customisation/Options.h"
#include "game/frame/ConfigGame.h"
#include "game/player/RovizCamera.h"
#include "game/player/TouchField.h"

namespace game {
namespace {

constexpr std::string_view kKey = "SensitivityMobile";
// A drag turns the view round far more than it tilts it: the horizontal axis is in degrees, the vertical one
// spans 0 to 1.
constexpr float kTouchYawScale = 200;
// The phone's aim turns her much faster than it tilts.
constexpr float kAimYawScale = 150;
constexpr float kAimPitchScale = 10;
// A stick held all the way over counts as the mouse moving this far each frame, so that it turns her at
// about the speed of a brisk mouse.
constexpr float kStickAsMouse = 12;
// Metres above and below the horizon that the phone may aim at; less for a selfie, which keeps her in view.
constexpr float kAimRange = 55;
constexpr float kSelfieAimRange = 20;

}  // namespace

// The saved sensitivity, or the default when there is none, it is no number, or it is out of reach of the
// slider.
void CineTouch::Start() {
  auto& saves = Use<SavedValues>();
  const float saved = saves.GetFloat(kKey, std::numeric_limits<float>::quiet_NaN());
  if (!saves.Has(kKey) || !(saved >= 0 && saved <= kMaxSensitivity))
    saves.SetFloat(kKey, kDefaultSensitivity);
  SensitivityMobileX = SensitivityMobileY = saves.GetFloat(kKey);
  if (_sliderSens) _sliderSens->SetValueSilently(SensitivityMobileX);
  Log("Look sensitivity " + std::to_string(SensitivityMobileX));
}

void CineTouch::Update() {
  if (cineCam && cineCam->IsLive()) {
    // On the desktop the rig turns by its own axes.
    if (ConfigGame::isMobile) TurnRigByTouch();
  } else if (ConfigGame::isCameraFPP) {
    AimPhone();
  }
}

void CineTouch::ChangeSens(float value) {
  SensitivityMobileX = SensitivityMobileY = value;
  Use<SavedValues>().SetFloat(kKey, value);
  Log("Look sensitivity " + std::to_string(value));
}

// A drag up tilts the view up, unless the player has asked for it the other way round.
void CineTouch::TurnRigByTouch() {
  const Vec2 drag = touchField ? touchField->TouchDist : Vec2{0};
  const float tilt = drag.y * SensitivityMobileY * DeltaTime();
  cineCam->yAxis.value += Options::_yInverted ? tilt : -tilt;
  const float turn = drag.x * kTouchYawScale * SensitivityMobileX * DeltaTime();
  cineCam->xAxis.value += Options::_xInverted ? -turn : turn;
}

// This frame's turn and tilt of the phone: a finger on a phone, the mouse or the right stick elsewhere. With
// the cursor free for the phone's buttons, the mouse aims only while it drags the picture, so that reaching
// for the shutter leaves the view where it is. Zooming in slows both.
Vec2 CineTouch::PhoneAimInput() const {
  const float zoom = sliderZoom ? sliderZoom->Value() : 1;
  Vec2 moved = touchField ? touchField->TouchDist : Vec2{0};
  if (!ConfigGame::isMobile) {
    const auto& input = Use<Input>();
    const bool dragging = input.Direct(MouseButton::kLeft).held && !Use<Ui>().Blocks(input.MousePosition());
    const bool aiming = Use<Application>().cursorLocked || dragging;
    moved = aiming ? Vec2{input.Axis(axis::kMouseX), input.Axis(axis::kMouseY)} : Vec2{0};
    moved += Vec2{input.Axis(axis::kStickLookX), input.Axis(axis::kStickLookY)} * kStickAsMouse;
  }
  return {SensitivityMobileX * moved.x * kAimYawScale / zoom * DeltaTime(),
          SensitivityMobileY * moved.y * kAimPitchScale / zoom * DeltaTime()};
}

// Through her phone the camera sits in her hand: the look turns her body and tilts the aim.
void CineTouch::AimPhone() {
  Camera* camera = Camera::Main(GetScene());
  if (!camera) return;
  Object& eye = camera->Owner();
  const Ref<Object>& anchor = RovizCamera::isSelfie ? _selfieFirstPerson : _targetFirstPerson;
  if (anchor) eye.SetPosition(anchor->Position());

  const Vec2 aim = PhoneAimInput();
  const float range = RovizCamera::isSelfie ? kSelfieAimRange : kAimRange;
  xRotation = std::clamp(xRotation - aim.y, -range, range);
  if (playerBody) playerBody->SetRotation(playerBody->Rotation() * AngleAxis(aim.x, kUp));

  if (RovizCamera::isSelfie) {
    if (_selfieCamTarget) eye.LookAt(_selfieCamTarget->Position());
  } else if (_fppCamTarget) {
    const Vec3 ahead = _fppCamTarget->Position();
    eye.LookAt({ahead.x, -xRotation, ahead.z});
  }
}

}  // namespace game
