#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// Shows a model's own hair for as long as none of the hairs that can be chosen for it is on.
class FallbackHair final : public Component {
 public:
  void LateUpdate() override;

  Ref<Object> ownHair;
  std::vector<Ref<Object>> choices;
};

}  // namespace game
