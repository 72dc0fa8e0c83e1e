#pragma once

#include "game/Game.h"

namespace game {

// On a student's hips: a body is targeted where it lies, not where its owner last stood.
class HipsNpc final : public Component {
 public:
  void Start() override;

  // Passes a held drag or carry button on to the student, unless the sea has already taken the body.
  void ActivePullRagdoll();

  Ref<Object> _npcParent;
};

}  // namespace game
