/*
 * Knocks out a student on entry; isDead keeps one who already lies there from being counted twice.
 */
#include "game/KillerRush/AttackTriggerKillerRun.h"

#include "engine/physics/Collider.h"
#include "game/KillerRush/NpcKillerRush.h"
#include "game/Tags.h"

namespace game {

void AttackTriggerKillerRun::OnTriggerEnter(Collider& other) {
  auto* student = other.Get<NpcKillerRush>();
  if (student && other.Owner().HasTag(tag::kStudent) && !student->isDead) student->KillNpc();
}

}  // namespace game
