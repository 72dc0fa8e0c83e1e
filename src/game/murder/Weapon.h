#pragma once

#include "game/Game.h"

namespace game {

class PinnedWidget;

// A weapon lying in the school. Taken, it hides where it is until she drops it again.
class Weapon final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // For targeting: the pick-up button is held on it; it is the target.
  void ActivePrompt();
  void LightPrompt();

  void TakeWeapon();
  void DropWeapon();

  // Its twin in the player's hand.
  Ref<Object> _handWeapon;
  bool isChainsaw = false;

  bool isTake = false;
  // Its slot, from 1, while taken.
  int InvInt = 0;
  // How long its slot has been held, from 0 to 1; at 1 it is dropped.
  float dropW = 0;

 private:
  bool IsSlotHeld() const;
  void ShowInWorld(bool shown);
  // The bar of its prompt, while the prompt is on screen.
  PinnedWidget* FillBar() const;
  void ShowFill(float fill);

  Ref<Object> _player;
};

}  // namespace game
