#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace game {

// Lets the player take her phone out. She can walk with it, but do nothing else.
class Phone final : public Component {
 public:
  void Start() override;
  void Update() override;

  // The model in her hand.
  Ref<Object> _phone;
  bool onPhone = false;

 private:
  bool HasAHandFree() const;
  void SwitchPhone();
  Sequence Lockout();

  Ref<Animator> _anim;
  bool delay = false;
};

}  // namespace game
