#include "game/customisation/Options.h"

#include <cmath>

#include "engine/animation/SpringBones.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

const RunState kRunState{Options::_skirtPhysics, Options::_shadows, Options::_xInverted, Options::_yInverted};

constexpr std::string_view kSkirtKey = "Skirt";
constexpr std::string_view kVolumeKey = "Volume";
constexpr std::string_view kQualityKey = "Quality";
// Present once the music of this installation has been turned down to the quiet start, once.
constexpr std::string_view kVolumeResetKey = "1MusicVolumeReset";

// The music starts quiet, under the sounds of the school.
constexpr float kDefaultVolume = 0.3f;
// The school is big, and its shadows cost too much to start with.
constexpr std::string_view kShadowlessScene = "School";

// Cloth physics as saved: 0 is off, 1 is on, and anything else says nothing.
void ReadSkirtChoice(const SavedValues& saves) {
  const int stored = saves.GetInt(kSkirtKey, 1);
  if (stored == 0 || stored == 1) Options::_skirtPhysics = stored == 1;
}

}  // namespace

void Options::Start() {
  Use<Audio>().listenerVolume = 1;
  _dynamicHairs.clear();
  // Those of students who are yet to come out too, so that they arrive with the hair the player chose.
  for (Component* hair : GetScene().AllOf(TypeOf<SpringBones>())) {
    _dynamicHairs.emplace_back(*static_cast<SpringBones*>(hair));
  }
  _hairphysics = true;
  _yInverted = !(Use<Application>().IsMobile() || ConfigGame::isMobile);

  ReadSkirt();
  LoadVolume();
  LoadQuality();
  _shadows = GetScene().Name() != kShadowlessScene;

  _skirtT->SetOnSilently(_skirtPhysics);
  _shadowsT->SetOnSilently(_shadows);
  _xAxisT->SetOnSilently(_xInverted);
  _yAxisT->SetOnSilently(_yInverted);
  Use<engine::Quality>().SetLevel(_dropdown->Value());

  auto& saves = Use<SavedValues>();
  if (!saves.Has(kVolumeResetKey)) {
    saves.SetFloat(kVolumeKey, kDefaultVolume);
    _volumeSlider->SetValueSilently(kDefaultVolume);
    saves.SetInt(kVolumeResetKey, 1);
  }
}

// Each setting is put into effect as it stood, then read again from its control, so a change shows from the
// next frame.
void Options::Update() {
  Skirt();
  Shadows();
  CamInverted();
  Volume();
  HairsPhysics();
  CloseOnRequest();
}

void Options::Quality(int quality) {
  auto& levels = Use<engine::Quality>();
  levels.SetLevel(quality);
  Use<SavedValues>().SetInt(kQualityKey, levels.Level());
  levels.shadows = engine::Quality::Shadows::kAll;
}

void Options::ReadSkirt() {
  auto& saves = Use<SavedValues>();
  if (!saves.Has(kSkirtKey)) {
    saves.SetInt(kSkirtKey, 1);
    _skirtPhysics = true;
    return;
  }
  ReadSkirtChoice(saves);
}

// A volume that is no number at all, or of another type, reads as the quiet start.
void Options::LoadVolume() {
  auto& saves = Use<SavedValues>();
  if (!saves.Has(kVolumeKey)) saves.SetFloat(kVolumeKey, kDefaultVolume);
  const float stored = saves.GetFloat(kVolumeKey, kDefaultVolume);
  _volumeSlider->SetValueSilently(std::isfinite(stored) ? stored : kDefaultVolume);
}

void Options::LoadQuality() {
  auto& saves = Use<SavedValues>();
  const int current = Use<engine::Quality>().Level();
  if (!saves.Has(kQualityKey)) saves.SetInt(kQualityKey, current);
  _dropdown->SetValueSilently(saves.GetIndex(kQualityKey, engine::Quality::kLevelCount, current));
}

void Options::Skirt() {
  auto& saves = Use<SavedValues>();
  ReadSkirtChoice(saves);
  saves.SetInt(kSkirtKey, _skirtT->IsOn() ? 1 : 0);
}

void Options::Shadows() {
  _mainLight->shadows = _shadows ? Light::Shadows::kSoft : Light::Shadows::kNone;
  _shadows = _shadowsT->IsOn();
}

void Options::CamInverted() {
  _freeLook->xAxis.invert = _xInverted;
  _freeLook->yAxis.invert = _yInverted;
  _xInverted = _xAxisT->IsOn();
  _yInverted = _yAxisT->IsOn();
}

void Options::Volume() {
  const float volume = _volumeSlider->Value();
  Use<SavedValues>().SetFloat(kVolumeKey, volume);
  _soundtrack->volume = volume;
}

void Options::HairsPhysics() {
  _hairphysics = _hairsPhysics->IsOn();
  for (const Ref<SpringBones>& hair : _dynamicHairs) {
    if (hair) hair->SetEnabled(_hairphysics);
  }
}

// Escape or Start closes the settings and the pause panel together, and gives the world back its time. The
// pause menu, reading the same press after this, opens its panel again.
void Options::CloseOnRequest() {
  if (!_settingsMenu->IsActive()) return;
  const auto& input = Use<Input>();
  if (!input.Virtual(Key::kEscape).down && !input.Direct(button::kStart).down) return;
  _settingsMenu->SetActive(false);
  _pauseMenu->SetActive(false);
  ConfigGame::GlobalTimeScale = 1;
  if (auto* config = Get<ConfigGame>()) config->SwitchMouseLock(true);
}

}  // namespace game
