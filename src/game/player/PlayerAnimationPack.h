#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"

namespace engine {
class AnimatorController;
}

namespace game {

// Gives her the way of moving that the player has chosen, and remembers the choice.
class PlayerAnimationPack final : public Component {
 public:
  void Start() override;

  void SetAnimController(int i);
  // The pack that she moves by now, or -1 for moves of the scene's own.
  int CurrentPack() const;

  // One for each pack, the default first.
  std::vector<std::shared_ptr<const AnimatorController>> animControllers;
};

}  // namespace game
