#include "game/murder/WeaponInventory.h"

namespace game {
namespace {

constexpr std::string_view kEmptyHand = "Hand";

}  // namespace

void WeaponInventory::Start() { _weapons.clear(); }

void WeaponInventory::Update() { isArmed = _weaponString != kEmptyHand; }

void WeaponInventory::OnDestroy() {}

void WeaponInventory::PutAwayWeapon() { _weaponString = kEmptyHand; }

}  // namespace game
