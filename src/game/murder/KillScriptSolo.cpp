#include "game/murder/KillScriptSolo.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/chapters/Finale.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/RivalScript.h"
#include "game/frame/Store.h"
#include "game/frame/YenCurrency.h"
#include "game/murder/BloodManager.h"
#include "game/murder/PoliceSchool.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/PkyController.h"
#include "game/player/Prompt.h"
#include "game/students/NpcFov.h"
#include "game/students/NpcHeadIk.h"
#include "game/students/NpcMain.h"
#include "game/students/OptimizeNpc.h"

namespace game {
namespace {

// The last of the clips is the sound of the kill; the others are screams.
constexpr std::size_t kScreamCount = 3;
constexpr float kKillVolume = 0.4f;
// Seconds in which she takes hold of the victim before the blow.
constexpr float kGraspSeconds = 0.2f;
// Seconds the blood stays after the body has fallen, in two beats.
constexpr float kBloodLingerSeconds = 1;
// From behind she steps in this far south of the victim, who is then held a little less than her reach
// ahead of her; both face north, as the stealth clips were made.
constexpr float kStealthStepBack = 0.3f;
constexpr float kStealthHoldBack = 0.1f;
constexpr float kStealthLookAhead = 4;
// Seconds into each chainsaw kill at which the blood spurts.
constexpr float kChainsawBloodSeconds[] = {1, 1, 5};
// Her child that a victim stands on when she is killed face to face.
constexpr std::size_t kVictimSpotChild = 7;

struct KnifeClips {
  const char* roviz;
  const char* victim;
};
constexpr KnifeClips kStealth{"knifeStealthA", "knifeStealthB"};
// Face to face, one of these comes up at random.
constexpr KnifeClips kFaceToFace[] = {{"knifeHighSanityA", "knifeHighSanityB"},
                                      {"knifeMedSanityA", "knifeMedSanityB"},
                                      {"knifeLowSanityA", "knifeLowSanityB"}};

constexpr std::string_view kChainsawKill = "ChainsawKill";
// What every death pays, whatever the way.
constexpr int kEmeraldsPerDeath = 1;
constexpr int kYenPerDeath = 50;

}  // namespace

void KillScriptSolo::Start() {
  _navAgent = Get<NavAgent>();
  _animator = Get<Animator>();
  _animation = Get<ClipPlayer>();
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) _colliders.emplace_back(collider);
  for (Collider* collider : Owner().GetAll<Collider>()) _collidersOwn.emplace_back(collider);
  for (Rigidbody* limb : Owner().GetAllInChildren<Rigidbody>()) _rbody.emplace_back(limb);
  for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(false);
  for (const Ref<Collider>& collider : _collidersOwn) collider->SetEnabled(true);
  _killPosPlayer = GetScene().FindWithTag(tag::kKillPosPlayer);

  if (!_audio) _audio = Owner().GetInChildren<AudioSource>();
  if (_audio && _audioClips.size() > kScreamCount) {
    selectClip = Use<Random>().Between(0, static_cast<int>(_audioClips.size()) - 2);
    _audio->clip = _audioClips[static_cast<std::size_t>(selectClip)];
  }
}

void KillScriptSolo::Update() {
  if (!isDead) return;
  if (_navAgent) _navAgent->speed = 0;
  HoldInKillPose();
}

void KillScriptSolo::OnTriggerEnter(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) BehindNpc = true;
}

void KillScriptSolo::OnTriggerExit(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) BehindNpc = false;
}

// Everything that a kill changes for others happens at once; the struggle itself then plays out in KillIE.
void KillScriptSolo::Kill() {
  Die();
  PayForDeath();
  PlayKillSound();
  MarkAsBody();
  ConfigGame::isInteracting = true;
  StartSequence(KillIE());
}

void KillScriptSolo::InstaKill() {
  Die();
  PayForDeath();
  MarkAsBody();
  SwitchRagdollCollidersOn();
  if (_brokenHeart) GetScene().Instantiate(_brokenHeart, &Owner());
  if (_animator) {
    _animator->SetInteger(kChainsawKill, 0);
    _animator->SetBool("Dead", true);
  }
  Collapse();
  if (auto* rival = Get<RivalScript>()) rival->isRivalDead();
}

// She sees, turns and follows no more.
void KillScriptSolo::Die() {
  if (auto* eyes = Get<NpcFov>()) eyes->SetEnabled(false);
  if (auto* optimizer = Get<OptimizeNpc>()) {
    optimizer->SetEnabled(false);
    optimizer->Destroy();
  }
  isDead = true;
  if (auto* head = Get<NpcHeadIk>()) head->SetEnabled(false);
  if (auto* routine = Get<NpcMain>()) routine->StopFollowing();
}

void KillScriptSolo::PayForDeath() {
  Store::EmeraldQuantity += kEmeraldsPerDeath;
  YenCurrency::_currentYen += kYenPerDeath;
}

void KillScriptSolo::PlayKillSound() {
  if (!_audio || _audioClips.size() <= kScreamCount) return;
  _audio->clip = _audioClips[kScreamCount];
  _audio->volume = kKillVolume;
  _audio->Play();
}

// Her limbs answer to "Dead" from now on, while her root is still counted among the students.
void KillScriptSolo::MarkAsBody() {
  for (const Ref<Collider>& collider : _colliders) {
    Object& part = collider->Owner();
    part.SetTag(tag::kDead);
    Owner().SetTag(tag::kStudent);
    if (part.Layer() != layer::kInteract) part.SetLayer(layer::kBody);
  }
}

// The limbs take their own shapes, but let the player through, since she holds the victim close.
void KillScriptSolo::SwitchRagdollCollidersOn() {
  auto* herCapsule = Player ? Player->Get<Collider>() : nullptr;
  for (const Ref<Collider>& collider : _colliders) {
    collider->SetEnabled(true);
    if (herCapsule) collider->IgnoreCollision(*herCapsule);
  }
}

void KillScriptSolo::FreezePlayer(bool frozen) {
  if (auto* controller = Player ? Player->Get<PkyController>() : nullptr) controller->SetEnabled(!frozen);
}

// She grabs the victim, and the struggle begins a moment later.
Sequence KillScriptSolo::KillIE() {
  behind = BehindNpc;
  FreezePlayer(true);
  ++ConfigGame::KillCountTotal;
  ++ConfigGame::KillCountInGame;
  ++PoliceSchool::RovizTotalKill;
  SwitchRagdollCollidersOn();
  co_await Seconds{kGraspSeconds};

  ConfigGame::isKilling = true;
  if (WeaponInventory::isChainsaw) {
    Face(*Player, Owner().Position());
    BeginChainsawKill();
  } else {
    HandOverToClips();
    BeginKnifeKill();
  }
  auto* herAnimator = Player->Get<Animator>();
  if (herAnimator) herAnimator->SetBool("Crouch", false);
  if (!WeaponInventory::isChainsaw && _animator) _animator->SetBool("Dead", true);
  Prompt::_promptFloat = 0;
  Prompt::_promptBool = false;
  ++BloodManager::_blood;
  if (_audio) _audio->Play();
  if (_brokenHeart) GetScene().Instantiate(_brokenHeart, &Owner());
  StartSequence(Stop(secondsToStop));
  StartSequence(BloodSpray(randomChainsaw));
}

// The knife kills are played clip against clip, with both state machines set aside.
void KillScriptSolo::HandOverToClips() {
  if (_animator) _animator->SetEnabled(false);
  if (_animation) _animation->SetEnabled(true);
  if (auto* herClips = Player->Get<ClipPlayer>()) herClips->SetEnabled(true);
  if (auto* herAnimator = Player->Get<Animator>()) herAnimator->SetEnabled(false);
}

// The chainsaw's three kills are states of both state machines, chosen together.
void KillScriptSolo::BeginChainsawKill() {
  Face(Owner(), Player->Position());
  randomChainsaw = Use<Random>().Between(1, static_cast<int>(std::size(kChainsawSeconds)));
  if (_animator) {
    _animator->SetBool("Scary", false);
    _animator->SetInteger(kChainsawKill, randomChainsaw);
  }
  if (auto* herAnimator = Player->Get<Animator>()) herAnimator->SetInteger(kChainsawKill, randomChainsaw);
  secondsToStop = kChainsawSeconds[randomChainsaw - 1];
}

// From behind she always takes the victim by surprise; face to face, any of three struggles comes up.
void KillScriptSolo::BeginKnifeKill() {
  KnifeClips clips = kStealth;
  if (behind) {
    Player->SetPosition(Owner().Position() - kForward * kStealthStepBack);
    Face(*Player, Owner().Position());
  } else {
    clips = kFaceToFace[Use<Random>().Between(0, static_cast<int>(std::size(kFaceToFace)) - 1)];
    Owner().SetPosition(Player->Child(kVictimSpotChild).Position());
    Face(Owner(), Player->Position());
    Face(*Player, Owner().Position());
  }
  if (_animation) _animation->Play(clips.victim);
  if (auto* herClips = Player->Get<ClipPlayer>()) herClips->Play(clips.roviz);
  secondsToStop = _animation ? _animation->ClipLength(clips.victim) : 0;
}

// Until the struggle ends she is held where the clips meet hers.
void KillScriptSolo::HoldInKillPose() {
  if (!_killPosPlayer || !Player) return;
  const Vec3 spot = _killPosPlayer->Position();
  if (_animation && _animation->IsPlaying()) {
    if (behind) {
      Owner().SetPosition(spot - kForward * kStealthHoldBack);
      Face(Owner(), Player->Position() + kForward * kStealthLookAhead);
    } else {
      Owner().SetPosition(spot);
      Face(Owner(), Player->Position());
    }
  }
  if (_animator && _animator->GetInteger(kChainsawKill) != 0) {
    const Vec3 held = spot + Player->Rotation() * kChainsawHoldBeyond;
    Owner().SetPosition({held.x, Owner().Position().y, held.z});
    Face(Owner(), Player->Position());
  }
}

Sequence KillScriptSolo::Stop(float sec) {
  if (!behind) Face(Owner(), Player->Position());
  co_await Seconds{sec};
  Collapse();
  ReleasePlayer();
  ++Finale::TotalDead;
  if (auto* herAnimator = Player->Get<Animator>()) herAnimator->SetInteger(kChainsawKill, 0);
  if (_animator) _animator->SetInteger(kChainsawKill, 0);
  if (auto* rival = Get<RivalScript>()) rival->isRivalDead();
  co_await Seconds{kBloodLingerSeconds};
  co_await Seconds{kBloodLingerSeconds};
  if (_bloodSpray) _bloodSpray->Destroy();
  if (_chainsawBloodSpray) _chainsawBloodSpray->Destroy();
}

// The chainsaw's spurt comes at its own moment in each kill; a knife's blood is the player's to spill.
Sequence KillScriptSolo::BloodSpray(int variant) {
  if (variant < 1) co_return;
  co_await Seconds{kChainsawBloodSeconds[variant - 1]};
  if (_chainsawBloodSpray) _chainsawBloodSpray->SetActive(true);
}

// Nothing poses her any more, so the ragdoll falls from where she stood.
void KillScriptSolo::Collapse() {
  for (const Ref<Collider>& collider : _collidersOwn) collider->SetEnabled(false);
  if (_animator) _animator->SetEnabled(false);
  if (_navAgent) _navAgent->SetEnabled(false);
  if (_animation) {
    _animation->Stop();
    _animation->SetEnabled(false);
  }
}

// She is her own again, and her state machine takes over from the clip.
void KillScriptSolo::ReleasePlayer() {
  auto* herAnimator = Player->Get<Animator>();
  if (herAnimator) herAnimator->SetBool("Kill", false);
  ConfigGame::isKilling = false;
  FreezePlayer(false);
  ConfigGame::isInteracting = false;
  if (auto* herClips = Player->Get<ClipPlayer>()) {
    herClips->Stop();
    herClips->SetEnabled(false);
  }
  if (herAnimator) herAnimator->SetEnabled(true);
}

}  // namespace game
