// Killing in the real school by real input: a weapon taken from where it lies, a classmate asked along to
// somewhere quiet, and the kill itself, as a player does each of them.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "playtest/Driver.h"

namespace game {
class NpcMain;
}  // namespace game

namespace support {

// The nearest classmate on the ground to a point: never the senpai, a rival, or anyone dead or leaving.
game::NpcMain& NearestClassmate(playtest::Driver& driver, const engine::Vec3& to);

// Walks to the weapon's landmark and holds "Y" on it until it is hers.
void TakeWeapon(playtest::Driver& driver, const std::string& name);

// Unarmed and clean, she asks the student to come along, and leads them to `hideout`.
void LeadAway(playtest::Driver& driver, game::NpcMain& student, const engine::Vec3& hideout);

// With the weapon in that slot chosen, she steps up to the student, round to the back or straight ahead,
// holds "Kill" until the kill starts, waits for it to end and goes back to her empty hand.
void StepUpAndKill(playtest::Driver& driver, game::NpcMain& student, const char* slotKey, bool fromBehind);

// Holds "Kill" until the kill starts and lets go; false if it never did.
[[nodiscard]] bool HoldKill(playtest::Driver& driver, double seconds = 1);

// No one fled or called anyone, and the senpai saw nothing.
void ExpectUnseen(playtest::Driver& driver);

}  // namespace support
