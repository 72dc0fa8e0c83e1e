#include "game/murder/WeaponIcon.h"

#include "game/murder/Weapon.h"

namespace game {

// Its pick-up learns its slot at once, so that a drop that moves the later weapons down moves their drop
// buttons with them.
void WeaponIcon::SetSlot(int slot) {
  InventoryInt = slot;
  if (_weaponScript) _weaponScript->InvInt = InventoryInt;
}

}  // namespace game
