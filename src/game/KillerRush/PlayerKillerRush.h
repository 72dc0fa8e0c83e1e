#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Swings her frying pan: a wind-up, a moment in which it hits, and a recovery.
class PlayerKillerRush final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Does nothing during a swing.
  void Attack();

  // Carries the pan's trigger box, which is on only while the pan hits.
  Ref<Object> BoxTrigger;
  Ref<Animator> anim;
  bool Attacking = false;

 private:
  Sequence Swing();
};

}  // namespace game
