#pragma once

#include "game/Game.h"

namespace game {

class MapMenu;

// One street of the menu's neighbourhood. It drifts along +x, and when it reaches the object named "Player"
// it lays the next street behind it at its child 2 and lets the oldest of two go.
class BoxTriggerMenu final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<MapMenu> _mapMenu;
};

}  // namespace game
