#include "game/murder/KillScriptSolo.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Tags.h"
#include "game/chapters/Finale.h"
#include "game/frame/ConfigGame.h"
#include "game/frame/RivalScript.h"
#include "game/murder/BloodManager.h"
#include "game/murder/PoliceSchool.h"
#include "game/students/NpcFov.h"
#include "game/students/NpcHeadIk.h"
#include "game/students/NpcMain.h"
#include "game/students/OptimizeNpc.h"

namespace game {
namespace {

// The last of the clips is the sound of the kill; the others are screams.
constexpr std::size_t kScreamCount = 3;
constexpr float kKillVolume = 0.4f;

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
  if (isDead && _navAgent) _navAgent->speed = 0;
}

void KillScriptSolo::OnTriggerEnter(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) BehindNpc = true;
}

void KillScriptSolo::OnTriggerExit(Collider& other) {
  if (other.Owner().HasTag(tag::kPlayer)) BehindNpc = false;
}

// For now the blow is not shown: she simply falls, and the kill is counted.
void KillScriptSolo::Kill() {
  Die();
  if (_audio && _audioClips.size() > kScreamCount) {
    _audio->clip = _audioClips[kScreamCount];
    _audio->volume = kKillVolume;
    _audio->Play();
  }
  MarkAsBody();
  ++ConfigGame::KillCountTotal;
  ++ConfigGame::KillCountInGame;
  ++PoliceSchool::RovizTotalKill;
  ++BloodManager::_blood;
  SwitchRagdollCollidersOn();
  Collapse();
  ++Finale::TotalDead;
  if (auto* rival = Get<RivalScript>()) rival->isRivalDead();
}

void KillScriptSolo::InstaKill() {
  Die();
  MarkAsBody();
  SwitchRagdollCollidersOn();
  if (_brokenHeart) GetScene().Instantiate(_brokenHeart, &Owner());
  if (_animator) {
    _animator->SetInteger("ChainsawKill", 0);
    _animator->SetBool("Dead", true);
  }
  Collapse();
  if (auto* rival = Get<RivalScript>()) rival->isRivalDead();
}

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

// Her limbs answer to "Dead" from now on, while her root is still counted among the students.
void KillScriptSolo::MarkAsBody() {
  for (const Ref<Collider>& collider : _colliders) {
    Object& part = collider->Owner();
    part.SetTag(tag::kDead);
    Owner().SetTag(tag::kStudent);
    if (part.Layer() != layer::kInteract) part.SetLayer(layer::kBody);
  }
}

void KillScriptSolo::SwitchRagdollCollidersOn() {
  for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(true);
}

// Nothing poses her any more, so the ragdoll falls from where she stood.
void KillScriptSolo::Collapse() {
  for (const Ref<Collider>& collider : _collidersOwn) collider->SetEnabled(false);
  if (_navAgent) _navAgent->SetEnabled(false);
  if (_animator) _animator->SetEnabled(false);
  if (_animation) {
    _animation->Stop();
    _animation->SetEnabled(false);
  }
}

}  // namespace game
