#include "game/KillerRush/NpcKillerRush.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/KillerRush/KillerRushManager.h"
#include "game/Tags.h"
#include "game/students/NpcRandomMove.h"

namespace game {
namespace {

// Newton seconds, away from the player and upward.
constexpr float kPush = 800;
constexpr float kLift = 600;
constexpr float kTopple = 40;
constexpr float kSoundVolume = 0.5f;
constexpr float kLyingSeconds = 5.2f;

}  // namespace

void NpcKillerRush::Start() {
  agent = Require<NavAgent>();
  anim = Require<Animator>();
  Player = GetScene().FindWithTag(tag::kPlayer);

  // She runs straight through the crowd, and through those who lie in her way.
  auto& playerBody = Player->Require<Collider>();
  for (Collider* limb : hips->GetAllInChildren<Collider>()) limb->IgnoreCollision(playerBody);
  Require<CapsuleCollider>().IgnoreCollision(playerBody);

  Use<Random>().Pick(hairs)->SetActive(true);
}

void NpcKillerRush::Update() {
  anim->SetFloat("Move", glm::length(agent->Velocity()));
  if (!isDead) Flee();
}

void NpcKillerRush::OnDestroy() {
  if (GetScene().IsUnloading()) return;
  SpawnAtHips(DestroyEffect);
  if (TextEffectClone) TextEffectClone->Destroy();
}

void NpcKillerRush::KillNpc() { StartSequence(KnockOut()); }

void NpcKillerRush::Flee() {
  if (agent->RemainingDistance() > agent->stoppingDistance) return;
  if (const auto point = NpcRandomMove::RandomPoint(GetScene(), centerPoint->Position(), range)) {
    agent->SetDestination(*point);
  }
}

Object& NpcKillerRush::SpawnAtHips(const Template& effect) {
  return GetScene().Instantiate(effect, hips->Position());
}

// The head is knocked back and the feet swept forward by the same amount, so she goes over backwards in the
// air without flying any farther.
void NpcKillerRush::Topple(const Vec3& away) {
  const std::vector<Rigidbody*> limbs = hips->GetAllInChildren<Rigidbody>();
  const auto height = [](const Rigidbody* limb) { return limb->Owner().Position().y; };
  const auto [lowest, highest] = std::ranges::minmax_element(limbs, {}, height);
  // On its own limb, not spread over the whole figure as an impulse would be.
  const auto kick = [](Rigidbody& limb, const Vec3& impulse) {
    limb.SetVelocity(limb.Velocity() + impulse / limb.mass);
  };
  kick(**highest, away * kTopple);
  kick(**lowest, -away * kTopple);
}

Sequence NpcKillerRush::KnockOut() {
  isDead = true;
  KillerRushManager::DoAnim = true;
  ++KillerRushManager::KillCount;
  SpawnAtHips(ExplosionEffect);
  TextEffectClone = SpawnAtHips(Use<Random>().Pick(TextsEffects));

  agent->SetEnabled(false);
  anim->SetEnabled(false);
  Require<CapsuleCollider>().SetEnabled(false);
  Owner().Add<AudioSource>(Use<Random>().Pick(cartoonSfx), kSoundVolume).Play();
  const Vec3 away = Normalized(Owner().Position() - Player->Position());
  hips->Require<Rigidbody>().AddImpulse(away * kPush + kUp * kLift);
  Topple(away);

  co_await Seconds{kLyingSeconds};
  Owner().Destroy();
}

}  // namespace game
