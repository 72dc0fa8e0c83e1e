#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace engine {
class Animator;
class AudioSource;
class ClipPlayer;
class NavAgent;
class Rigidbody;
}  // namespace engine

namespace game {

// Makes a student killable: plays the kill, pays for it, and leaves a body that others can find.
class KillScriptSolo final : public Component {
 public:
  // Seconds of the three chainsaw kills, by variant from 1.
  static constexpr float kChainsawSeconds[] = {4.5f, 2.8f, 4.1f};
  // A chainsaw's victim is held this much farther ahead of her than the point before her, in her own space,
  // so that the bar reaches into him but not through him, whichever way she faces.
  static constexpr Vec3 kChainsawHoldBeyond{0, 0, 0.2f};

  void Start() override;
  void Update() override;
  // The volume behind the student's back, from which a knife takes her by surprise.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // A kill with the weapon in hand. The player can't move until it is over.
  void Kill();
  // An accident: no struggle, no blood, and nothing for the police to count.
  void InstaKill();

  Ref<Object> Player;
  // The screams, then the sound of the kill.
  std::vector<AudioClipPtr> _audioClips;
  Ref<Object> _bloodSpray;
  Ref<Object> _chainsawBloodSpray;
  Template _brokenHeart;

  bool isDead = false;
  bool BehindNpc = false;
  bool behind = false;
  int selectClip = 0;
  // 1 to 3 once a chainsaw has killed her; 0 for a knife.
  int randomChainsaw = 0;
  float secondsToStop = 0;
  // It holds this student's scream until she is killed.
  Ref<AudioSource> _audio;
  // The ragdoll's limbs, hips first.
  std::vector<Ref<Rigidbody>> _rbody;

 private:
  Sequence KillIE();
  Sequence Stop(float sec);
  Sequence BloodSpray(int variant);

  void Die();
  void PayForDeath();
  void PlayKillSound();
  void MarkAsBody();
  void SwitchRagdollCollidersOn();
  void FreezePlayer(bool frozen);
  void HandOverToClips();
  void BeginChainsawKill();
  void BeginKnifeKill();
  void Collapse();
  void ReleasePlayer();
  void HoldInKillPose();

  Ref<NavAgent> _navAgent;
  Ref<Animator> _animator;
  Ref<ClipPlayer> _animation;
  std::vector<Ref<Collider>> _colliders;
  std::vector<Ref<Collider>> _collidersOwn;
  Ref<Object> _killPosPlayer;
};

}  // namespace game
