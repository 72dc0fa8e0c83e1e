#pragma once

#include "game/Game.h"

namespace game {

// Lets the player carry this student's body in her arms.
class Carry final : public Component {
 public:
  void Start() override;
  void Update() override;

  void StartCarry();
  void StopCarry();

  bool isCarry = false;

 private:
  Sequence waitTime();
  void PlaceHoldingPoints();

  Ref<Object> CarryPos;
  Ref<Object> CarryDirection;
  Vec3 _inicialCarryPos{0};
  Vec3 _inicialCarryDirection{0};
  // 1 once she has held the body long enough to be allowed to drop it.
  float _time = 0;
};

}  // namespace game
