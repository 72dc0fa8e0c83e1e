#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// An automatic door: its leaves, which are animated children, stay open while anyone stands in it.
class DoorScript final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool open = false;

 private:
  std::vector<Ref<Animator>> _animator;
};

}  // namespace game
