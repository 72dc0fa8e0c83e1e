#pragma once

#include "content/props/Weapons.h"
#include "content/scenes/school/School.h"

namespace game {
class Weapon;
class WeaponInventory;
}  // namespace game

namespace content {

// Her three slots and their display, then the five weapons where they lie about the school: the knife in the
// cooking club, the chainsaw in the gardener's shed, a bat in the gym, scissors in the library and a pipe in
// the bicycle shelter. Each pick-up is named after its weapon.
void AddWeapons(School& school);

// The pieces of it, for places that lay out weapons of their own. The inventory comes first.
game::WeaponInventory& AddWeaponInventory(Walkable& walkable);
game::Weapon& AddWeapon(Walkable& walkable, props::WeaponKind kind, const Spot& spot);

}  // namespace content
