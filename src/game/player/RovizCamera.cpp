#include "game/player/RovizCamera.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PlayerHeadIk.h"

namespace game {
namespace {

// The zoom slider's value that leaves the view as it is.
constexpr float kNoZoom = 1;
constexpr std::string_view kPhotoPrefix = "VantrelPhoto";

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::string RovizCamera::PhotoName(const std::tm& local, int copy) {
  std::string name =
      fmt::format("{}{:02}-{:02}-{:04}-{:02}-{:02}-{:02}", kPhotoPrefix, local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  if (copy > 1) name += fmt::format("-{}", copy);
  return name + ".png";
}

void RovizCamera::Start() {
  _fovSlider->SetValueSilently(kNoZoom);
  defaultFOV = _camera->fieldOfView;
}

void RovizCamera::ChangeFovCamera(float f) { _camera->fieldOfView = defaultFOV / f; }

void RovizCamera::SelfieSwitch() { SetSelfie(!isSelfie); }

void RovizCamera::DisableCam() {
  SetSelfie(false);
  _fovSlider->SetValue(kNoZoom);
}

// She turns the phone on herself, and her head no longer follows its usual target.
void RovizCamera::SetSelfie(bool selfie) {
  isSelfie = selfie;
  if (auto* animator = Player ? Player->Get<Animator>() : nullptr) animator->SetBool("Selfie", selfie);
  if (PlayerHeadIk) PlayerHeadIk->SetEnabled(!selfie);
}

// The world holds still for the picture, which is taken without the phone's own controls in it.
void RovizCamera::TakeScreenshot() {
  ConfigGame::GlobalTimeScale = 0;
  ShowControls(false);
  if (_shutterSfx) _shutterSfx->Play();
  StartSequence(Capture());
}

// Only what was showing is hidden, and only that comes back.
void RovizCamera::ShowControls(bool shown) {
  if (!shown) {
    for (const Ref<Object>& control : _disableToPhoto) {
      if (!control || !control->IsActiveSelf()) continue;
      control->SetActive(false);
      _hiddenForPhoto.push_back(control);
    }
    return;
  }
  for (const Ref<Object>& control : _hiddenForPhoto) {
    if (control) control->SetActive(true);
  }
  _hiddenForPhoto.clear();
}

// Named after the moment, in the data folder; a photo taken within the same second as another gets a number
// of its own rather than taking the other's place.
std::string RovizCamera::NewPhotoPath() {
  const std::string folder = Use<Application>().DataDir();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  for (int copy = 1;; ++copy) {
    const std::string path = folder + "/" + PhotoName(local, copy);
    if (!Exists(path) && path != _lastPhoto) return _lastPhoto = path;
  }
}

Sequence RovizCamera::Capture() {
  const std::string path = NewPhotoPath();
  Use<Screen>().Capture(path);
  Log("Photo " + path);
  co_await EndOfFrame{};
  ConfigGame::GlobalTimeScale = 1;
  ShowControls(true);
}

}  // namespace game
