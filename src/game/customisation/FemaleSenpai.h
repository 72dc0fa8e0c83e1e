#pragma once

#include "game/Game.h"

namespace game {

// Shows whichever of the two senpai the player chose in the custom mode. In the story it is always Haruto.
class FemaleSenpai final : public Component {
 public:
  void Awake() override;

  static inline bool isFemaleSenpai = false;
  // The girl is the one at school today.
  static bool ShowsGirl();

  // Whether this one follows the choice.
  bool onlyRead = false;
  Ref<Object> defaultSenpai;
  Ref<Object> girlSenpai;
};

}  // namespace game
