#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Lets the player drag this student's body by its hands while she backs away slowly. The first drag leaves a
// trail of blood.
class PullRagdoll final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void StartPull(const std::vector<Ref<Rigidbody>>& r);
  void FinishPull();

  Ref<Object> PlayerRighthand;
  Template BloodPoolTemplate;
  bool isDrag = false;

 private:
  Sequence WaitSpeedChange();
  Sequence DisableBloodPool();
  std::vector<Rigidbody*> Hands() const;
  void PullHand(Rigidbody& hand, const Vec3& grip);
  void FreeIfSnagged(const Vec3& lag);
  void SetHandsPassing(bool passing);

  Ref<Object> Player;
  std::vector<Ref<Rigidbody>> _rb;
  // How far the body's hold prompt has filled since the drag began or ended, from 0 to 1.
  float _timePrompt = 0;
  // The lower, the tighter her grip.
  float speedDir = 1;
  bool isBloodPoolEnable = false;
  Vec3 bloodpoolpos{0};
  // Physics steps for which her hand has been too far from the body's.
  int _snaggedSteps = 0;
};

}  // namespace game
