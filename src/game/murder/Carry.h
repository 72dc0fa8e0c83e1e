#pragma once

#include "game/Game.h"

namespace game {

// Lets the player carry this student's body in her arms: the body takes its carried pose and goes where her
// holding point goes, until she puts it down or throws it into the sea.
class Carry final : public Component {
 public:
  void Start() override;
  void Update() override;

  void StartCarry();
  void StopCarry();

  bool isCarry = false;

 private:
  Sequence waitTime();
  void FollowHoldingPoint();
  void PlaceHoldingPoints();
  void SetFlags(bool carrying);

  Ref<Object> _player;
  Ref<Object> CarryPos;
  Ref<Object> CarryDirection;
  Vec3 _inicialCarryPos{0};
  Vec3 _inicialCarryDirection{0};
  // 1 once she has held the body long enough to be allowed to drop it.
  float _time = 0;
};

}  // namespace game
