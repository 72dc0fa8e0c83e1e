#include "game/students/NpcFov.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Movement.h"
#include "game/Tags.h"
#include "game/frame/GameOver.h"
#include "game/frame/MessageManager.h"
#include "game/murder/BloodManager.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/WeaponInventory.h"
#include "game/students/NpcMain.h"
#include "game/students/Senpai.h"

namespace game {
namespace {

// Seconds of game time between two looks around.
constexpr float kScanSeconds = 1;
// A reaction: she faces the player and speaks, then walks on and can't react again for a while.
constexpr float kFacingSeconds = 3;
constexpr float kCalmingSeconds = 5;
// Metres per second.
constexpr float kStill = 0;
constexpr float kWalk = 1;

constexpr std::array<std::string_view, 4> kLines{
    "Why are you carrying that weapon?",
    "Is that blood? Did you hurt someone?",
    "Is that a body?! I need to get out of here!",
    "You are a killer!",
};

// The player's state that the eyes judge, read off her animators.
struct PlayerDeed {
  const ClipPlayer* clips;
  const Animator* animator;

  bool InKillClip() const { return clips && clips->IsPlaying(); }
  bool InLiveKillClip() const { return InKillClip() && clips->IsEnabled(); }
  bool IsSet(std::string_view name) const { return animator && animator->GetBool(name); }
  bool ChainsawKilling() const { return animator && animator->GetInteger("ChainsawKill") >= 1; }

  // The first time a student sees her, a kill clip counts even while it is paused.
  bool IsCrimeAtFirstSight() const {
    return InKillClip() || IsSet("Drag") || IsSet("Carry") || ChainsawKilling();
  }
  bool IsCrime() const { return InLiveKillClip() || IsSet("Drag") || IsSet("Carry") || ChainsawKilling(); }
  // Carrying a body is a crime, but only a kill or a drag is killing.
  bool IsKilling() const { return InLiveKillClip() || IsSet("Drag") || ChainsawKilling(); }
};

PlayerDeed DeedOf(const Object* player) {
  if (!player) return {nullptr, nullptr};
  return {player->Get<ClipPlayer>(), player->Get<Animator>()};
}

}  // namespace

void NpcFov::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  _student = Get<NpcMain>();
  StartSequence(ScanLoop());
  messageManager = GetScene().Find<MessageManager>();
  _gameOver = GetScene().Find<game::GameOver>();
}

void NpcFov::Update() {
  const auto* victim = Get<KillScriptSolo>();
  if ((victim && victim->isDead) || _student->_anim->GetBool("Dead")) {
    StopAllSequences();
    SetEnabled(false);
    return;
  }
  if (GameIsOver()) return;

  const PlayerDeed deed = DeedOf(_player.Get());
  if (canSeePlayer && !KillerSee && deed.IsCrimeAtFirstSight()) {
    WitnessCrime(true);
    KillerSee = true;
  }
  if (!_student->_goAway && !GameIsOver()) {
    if (canSeePlayer) ReactToPlayer();
    if (canSeeBody && !GameIsOver()) ReactToBody();
  }
  if (LookAtPlayer && _player) Face(Owner(), _player->Position());
}

// The dead look no more, even when a kill has switched their eyes off before they noticed.
Sequence NpcFov::ScanLoop() {
  while (!_student->IsDead()) {
    co_await Seconds{kScanSeconds};
    if (_student->IsDead()) co_return;
    canSeePlayer = FirstInSight(targetPlayerMask) != nullptr;
    Object* body = FirstInSight(targetBodyMask);
    canSeeBody = body != nullptr;
    if (!body) continue;
    currentViewDeadBody = body;
    if (!_student->_deadBodyFound) _student->_deadBodyFound = body;
  }
}

// Only the first thing that the sphere finds is looked at: inside the cone, and with nothing in between.
Object* NpcFov::FirstInSight(LayerMask mask) const {
  const Vec3 eye = _head->Position();
  const std::vector<Collider*> near = GetScene().Use<Physics>().OverlapSphere(eye, radius, mask);
  if (near.empty()) return nullptr;
  Object& target = near.front()->Owner();
  const Vec3 way = Normalized(target.Position() - eye);
  if (!(AngleBetween(way, _head->Forward()) < angle / 2)) return nullptr;
  // The ray is as long as the way from her feet, so it stops short of the floor under the target.
  const float reach = Distance(Owner(), target);
  if (GetScene().Use<Physics>().Raycast(eye, way, reach, DefaultMask)) return nullptr;
  return &target;
}

void NpcFov::ReactToPlayer() {
  const PlayerDeed deed = DeedOf(_player.Get());
  if (deed.IsCrime()) {
    WitnessCrime(deed.IsKilling());
    KillerSee = true;
  }
  if (GameIsOver()) return;
  if (BloodManager::_blood >= 1 && !isTalking && !ReactTimeDelay && !OneTimeBlood) Remark(Reaction::kBlood);
  if (WeaponInventory::isArmed && !isTalking && !ReactTimeDelay) Remark(Reaction::kWeapon);
}

// A lying body frightens her away. A body that floats off, with no one to be seen, is being got rid of, and
// that is a crime in itself.
void NpcFov::ReactToBody() {
  // A body that is gone is no longer there to be seen.
  if (!currentViewDeadBody) return;
  const PlayerDeed deed = DeedOf(_player.Get());
  if (canSeePlayer) {
    if (deed.IsCrime()) {
      WitnessCrime(deed.IsKilling());
    } else {
      Flee(Reaction::kDeadBody);
    }
    return;
  }
  const auto* body = currentViewDeadBody->Get<Rigidbody>();
  if (!body || body->useGravity) {
    Flee(Reaction::kDeadBody);
  } else {
    WitnessCrime(deed.IsCrimeAtFirstSight());
  }
}

// Once the senpai has seen enough, the school is only a stage for the end: no one remarks or runs any more,
// himself least of all.
bool NpcFov::GameIsOver() const { return _gameOver && _gameOver->isGameOver; }

// The senpai who sees it ends the game; anyone else runs for the police.
void NpcFov::WitnessCrime(bool killing) {
  if (auto* senpai = Get<Senpai>()) {
    senpai->GameOver(killing ? Senpai::kKill : Senpai::kBlood);
  } else {
    Flee(Reaction::kPlayerKill);
  }
}

void NpcFov::Remark(Reaction reaction) {
  _remark = StartSequence(ReactTime(reaction));
  isTalking = true;
}

void NpcFov::Flee(Reaction reaction) {
  const bool sawCrime = reaction == Reaction::kPlayerKill;
  _student->GoAway(sawCrime);
  isTalking = false;
  ReactTimeDelay = false;
  StopSequence(_remark);
  StartSequence(ReactTime(reaction));
  if (sawCrime) KillerSee = true;
  isTalking = true;
}

Sequence NpcFov::ReactTime(Reaction Mode) {
  ReactTimeDelay = true;
  if (messageManager) messageManager->SendMessageToChat(kLines[static_cast<std::size_t>(Mode)]);
  Animator& animator = *_student->_anim;
  if (Mode == Reaction::kBlood) {
    animator.SetBool("Scary", true);
    OneTimeBlood = true;
  }
  if (Mode == Reaction::kPlayerKill) Log("Killer!");
  NavAgent& agent = *_student->_agent;
  agent.speed = kStill;
  LookAtPlayer = true;

  co_await Seconds{kFacingSeconds};
  agent.speed = kWalk;
  LookAtPlayer = false;
  isTalking = false;
  if (Mode == Reaction::kBlood) animator.SetBool("Scary", false);

  co_await Seconds{kCalmingSeconds};
  ReactTimeDelay = false;
}

}  // namespace game
