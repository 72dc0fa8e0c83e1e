#pragma once

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace game {

class Weapon;

// On a weapon's hand object: its picture in the inventory, and the way back to its pick-up.
class WeaponIcon final : public Component {
 public:
  // The inventory calls this, because a hidden hand object gets no calls of its own.
  void SetSlot(int slot);

  Sprite _sprite;
  Ref<Weapon> _weaponScript;
  int InventoryInt = 0;
};

}  // namespace game
