#pragma once

#include "game/player/VolumePrompt.h"

namespace engine {
class SphereCollider;
}

namespace game {

// A ball to pick up and throw. Her hands are full while she holds it.
class Basketball final : public VolumePrompt {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;

  // It flies the way that her hips lean.
  Ref<Object> _playerHips;
  Ref<Object> _rightHand;
  bool isTaken = false;
  // For a second after each pick-up and throw, so that one long press doesn't do both.
  bool TimeDelay = false;

 private:
  void FillWhileHeld();
  void SetTaken(bool taken);
  Sequence Lockout();

  Ref<SphereCollider> _solid;
};

}  // namespace game
