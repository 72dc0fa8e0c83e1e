#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

// A student of Killer Rush: wanders until the pan sends her flying, lies a while, and vanishes in a puff.
class NpcKillerRush final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void KillNpc();

  Ref<NavAgent> agent;
  Ref<Animator> anim;
  Ref<Object> Player;
  // She wanders within `range` metres of `centerPoint`.
  float range = 0;
  Ref<Object> centerPoint;
  // All hidden at first; she wears one of them.
  std::vector<Ref<Object>> hairs;
  Ref<Object> hips;

  Template ExplosionEffect;
  std::vector<Template> TextsEffects;
  Ref<Object> TextEffectClone;
  Template DestroyEffect;
  std::vector<AudioClipPtr> cartoonSfx;
  bool isDead = false;

 private:
  void Flee();
  Object& SpawnAtHips(const Template& effect);
  void Topple(const Vec3& away);
  Sequence KnockOut();
};

}  // namespace game
