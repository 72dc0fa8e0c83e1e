#include "game/murder/Sanity.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Label.h"
#include "game/frame/ConfigGame.h"

namespace game {
namespace {

// Per second: how fast her tension builds, and how fast each deed drains her, the heaviest first.
constexpr float kTensionPerSecond = 0.12f;
constexpr float kCarryDrain = 4;
constexpr float kDragDrain = 2;
constexpr float kKillDrain = 7;
// Per second, from a laugh or a peaceful place.
constexpr float kCalmGain = 3;
constexpr float kCalmRelief = 0.05f;

// Below each of these her head twitches harder, and the world loses more of its colour.
constexpr float kShakenBelow = 80;
constexpr float kDisturbedBelow = 40;
constexpr float kLostBelow = 15;
constexpr float kTwitches[] = {0, 0.6f, 0.8f, 1};
// By phase: the colour saturation of the picture, from a little brighter than life to nearly grey.
constexpr float kSaturations[] = {15, -15, -30, -55};
// The share of the way to the next saturation covered in a second.
constexpr float kFadeRate = 5;

}  // namespace

void Sanity::Start() {
  sanityFloat = kFull;
  _anim = Get<Animator>();
  if (const Camera* camera = Camera::Main(GetScene())) ppVolume = camera->Owner().Get<PostProcessVolume>();
}

void Sanity::Update() {
  Show();
  sanityFloat = std::clamp(sanityFloat, 0.0f, kFull);
  Tweight = std::clamp(Tweight, 0.0f, maxTweight);
  if (_anim) _anim->SetLayerWeight(kTensionLayer, Tweight);
  Drain();
  ChoosePhase();
  if (_anim) _anim->SetBool("SanityArms", !IsBusyWithDeath());
  FadeColours();
}

void Sanity::OnDisable() {
  if (ppVolume) ppVolume->colorGrading.saturation = kSaturations[0];
}

void Sanity::Calm() {
  if (sanityFloat < kFull) sanityFloat += kCalmGain * DeltaTime();
  if (Tweight > 0) Tweight -= kCalmRelief * DeltaTime();
}

bool Sanity::IsBusyWithDeath() {
  return ConfigGame::isKilling || ConfigGame::isCarry || ConfigGame::isPushing;
}

void Sanity::Show() {
  sanityInt = static_cast<int>(sanityFloat);
  if (_sanityText) _sanityText->SetText(std::to_string(sanityInt) + "%");
}

// Only the heaviest of what she is doing counts: a carry, then a drag, then a kill.
void Sanity::Drain() {
  if (!IsBusyWithDeath()) return;
  if (Tweight < maxTweight) Tweight += kTensionPerSecond * DeltaTime();
  const float drain = ConfigGame::isCarry ? kCarryDrain : ConfigGame::isPushing ? kDragDrain : kKillDrain;
  sanityFloat -= drain * DeltaTime();
}

// Right on a boundary the phase stays as it was, whichever side she came from.
void Sanity::ChoosePhase() {
  if (sanityFloat >= kShakenBelow) {
    _saturationPhase = 0;
  } else if (sanityFloat > kDisturbedBelow) {
    _saturationPhase = 1;
  } else if (sanityFloat < kDisturbedBelow && sanityFloat > kLostBelow) {
    _saturationPhase = 2;
  } else if (sanityFloat < kLostBelow) {
    _saturationPhase = 3;
  }
  if (!_anim) return;
  _anim->SetBool("SanityHead", sanityFloat < kShakenBelow);
  _anim->SetFloat("SanityHeadFloat", kTwitches[_saturationPhase]);
}

void Sanity::FadeColours() {
  if (!ppVolume) return;
  float& saturation = ppVolume->colorGrading.saturation;
  saturation += (kSaturations[_saturationPhase] - saturation) * std::min(1.0f, kFadeRate * DeltaTime());
}

}  // namespace game
