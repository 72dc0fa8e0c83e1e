#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// Puts a student in the uniform that was chosen for the school.
class SetUniform final : public Component {
 public:
  void Start() override;

  bool isBoy = false;
  bool isPlayer = false;
  // In the order of the uniform screen.
  std::vector<Ref<Object>> Uniforms;
};

}  // namespace game
