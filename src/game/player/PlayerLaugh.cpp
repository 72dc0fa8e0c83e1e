#include "game/player/PlayerLaugh.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/Buttons.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/Sanity.h"
#include "game/player/PkyController.h"

namespace game {
namespace {

// Sanity points, and weight of her tense pose, that a second of laughter gives back and takes off.
constexpr float kSanityPerSecond = 3;
constexpr float kTensionPerSecond = 0.05f;

}  // namespace

void PlayerLaugh::Start() {
  animator = Get<Animator>();
  pkyController = Get<PkyController>();
  sanity = Get<Sanity>();
}

// The same button starts and ends a laugh; walking, crouching, pausing or anything that takes her over ends
// it too, and while it lasts it calms her.
void PlayerLaugh::Update() {
  const auto& input = Use<Input>();
  if (input.Virtual(button::kRB).down || input.Direct(Key::kLeftControl).down) {
    if (isLaugh) {
      StopLaugh();
    } else if (CanLaugh()) {
      StartLaugh();
    }
  }
  if (!isLaugh) return;
  if (!CanLaugh()) StopLaugh();
  Recover();
}

// Standing still of her own will: not busy, not frozen, not walking, not crouched, not paused, not dragging.
bool PlayerLaugh::CanLaugh() const {
  const bool walking = animator && animator->GetBool("Walk");
  const bool crouched = pkyController && pkyController->isCrouch;
  const bool frozen = pkyController && !pkyController->IsEnabled();
  const bool paused = _pauseMenu && _pauseMenu->IsActive();
  return !ConfigGame::isInteracting && !ConfigGame::isPushing && !walking && !crouched && !frozen && !paused;
}

void PlayerLaugh::StartLaugh() {
  if (isLaugh) return;
  if (animator) animator->SetBool("Laugh", true);
  if (_laughSfx) _laughSfx->Play();
  Log("Start Laugh");
  isLaugh = true;
}

void PlayerLaugh::StopLaugh() {
  if (animator) animator->SetBool("Laugh", false);
  if (_laughSfx) _laughSfx->Stop();
  Log("Stop Laugh");
  isLaugh = false;
}

void PlayerLaugh::Recover() {
  if (!sanity) return;
  const float seconds = DeltaTime();
  if (sanity->sanityFloat < Sanity::kFull) {
    sanity->sanityFloat = std::min(Sanity::kFull, sanity->sanityFloat + kSanityPerSecond * seconds);
  }
  if (sanity->Tweight > 0) sanity->Tweight = std::max(0.0f, sanity->Tweight - kTensionPerSecond * seconds);
}

}  // namespace game
