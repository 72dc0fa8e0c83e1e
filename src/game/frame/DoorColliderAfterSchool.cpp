/*
 * Applies the after-school test to the colliders every frame, so a change made elsewhere lasts
 * only until the next update.
 */
#include "game/frame/DoorColliderAfterSchool.h"

#include "engine/physics/Collider.h"
#include "game/frame/DayCycle.h"

namespace game {

void DoorColliderAfterSchool::Update() {
  const bool standing = DayCycle::Is(phase::kAfterSchool);
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->SetEnabled(standing);
}

}  // namespace game
