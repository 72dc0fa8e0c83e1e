#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

class NpcMain;

// Saves the work of animating a student who is too far away to be seen.
class OptimizeNpc final : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Animator> animator;
  Ref<Object> Player;
  Ref<NpcMain> _student;
};

}  // namespace game
