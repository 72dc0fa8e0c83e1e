#pragma once

#include "game/Game.h"

namespace game {

// A peaceful spot: the player's sanity returns while she is near it.
class SanityDistanceMore final : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Object> _player;
};

}  // namespace game
