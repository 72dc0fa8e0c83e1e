#pragma once

#include "game/Game.h"

namespace game {

// Turns a student's head to the player while she stands close in front of them.
class NpcHeadIk final : public Component {
 public:
  void Update() override;
  void OnAnimatorIK() override;

  bool ikActive = true;
  Ref<Object> lookObj;
  float lookWeight = 2;

 private:
  bool NoticesPlayer() const;
};

}  // namespace game
