#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

class NpcMain;

// Turns a student's head to the player while she stands close in front of them.
class NpcHeadIk final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnAnimatorIK() override;

  bool ikActive = true;
  Ref<Object> lookObj;
  float lookWeight = 2;

 private:
  bool NoticesPlayer() const;
  // The turn from the student's facing to `lookObj`, as seen from between the eyes.
  Quat PivotRotation() const;

  Ref<Animator> animator;
  Ref<NpcMain> _student;
};

}  // namespace game
