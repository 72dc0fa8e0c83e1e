#include "game/player/Phone.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/frame/ConfigGame.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerHeadIk.h"

namespace game {
namespace {

// Seconds after each change in which Tab is not heard, so that one press never counts twice.
constexpr float kLockoutSeconds = 1;

}  // namespace

void Phone::Start() { _anim = Get<Animator>(); }

// She takes it out when she is free to, puts it away at any time, and hides it from her senpai.
void Phone::Update() {
  const bool tab = Use<Input>().Virtual(Key::kTab).down;
  const bool shy = _anim && _anim->GetBool("Shy");
  if (tab && !shy && !ConfigGame::isKilling && !ConfigGame::isInteracting && !delay && HasAHandFree()) {
    SwitchPhone();
  }
  if (tab && onPhone && !delay) SwitchPhone();
  if (onPhone && !delay && shy) SwitchPhone();
}

// Frozen, as while paused or seated, she has no hand free for it; looking through its camera, it is in her
// hand already.
bool Phone::HasAHandFree() const {
  const auto* controller = Get<PkyController>();
  return (!controller || controller->IsEnabled()) && !ConfigGame::isCameraFPP;
}

void Phone::SwitchPhone() {
  StartSequence(Lockout());
  const bool out = !onPhone;
  if (_phone) _phone->SetActive(out);
  if (_anim) _anim->SetBool("Phone", out);
  ConfigGame::isInteracting = out;
  if (auto* look = Get<PlayerHeadIk>()) look->ikActive = !out;
  onPhone = out;
}

Sequence Phone::Lockout() {
  delay = true;
  co_await Seconds{kLockoutSeconds};
  delay = false;
}

}  // namespace game
