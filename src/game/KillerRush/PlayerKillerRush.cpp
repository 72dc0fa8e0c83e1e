/*
 * Turns the interact button into a swing that opens the pan's trigger box for a moment.
 * AttackTriggerKillerRun deals with whoever enters it, and Attacking keeps two swings from
 * overlapping.
 */
#include "game/KillerRush/PlayerKillerRush.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Buttons.h"
#include "game/KillerRush/KillerRushManager.h"

namespace game {
namespace {

// The three add up to 1.05 seconds, the least time from one swing to the next.
constexpr float kWindUpSeconds = 0.35f;
constexpr float kHitSeconds = 0.5f;
constexpr float kRecoverySeconds = 0.2f;

}  // namespace

void PlayerKillerRush::Start() { anim = Require<Animator>(); }

void PlayerKillerRush::Update() {
  if (Use<Input>().Direct(button::kInteract).down && !KillerRushManager::isGameOver) Attack();
}

void PlayerKillerRush::Attack() {
  if (!Attacking) StartSequence(Swing());
}

Sequence PlayerKillerRush::Swing() {
  Attacking = true;
  anim->SetBool("PanAttack", true);
  co_await Seconds{kWindUpSeconds};

  BoxTrigger->Require<BoxCollider>().SetEnabled(true);
  if (auto* whoosh = BoxTrigger->Get<AudioSource>()) whoosh->Play();
  co_await Seconds{kHitSeconds};

  BoxTrigger->Require<BoxCollider>().SetEnabled(false);
  co_await Seconds{kRecoverySeconds};

  anim->SetBool("PanAttack", false);
  // Cleared last, so the recovery also blocks a new swing.
  Attacking = false;
}

}  // namespace game
