#include "game/murder/HeldBody.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Buttons.h"
#include "game/player/PkyController.h"

namespace game {

void LetHerThrough(const Object& body, const Object& player) {
  auto* herCapsule = player.Get<Collider>();
  if (!herCapsule) return;
  for (Collider* limb : body.GetAllInChildren<Collider>()) {
    if (&limb->Owner() != &body) limb->IgnoreCollision(*herCapsule);
  }
}

bool LetGoIsHeld(const Input& input, const Object* player) {
  const auto* controller = player ? player->Get<PkyController>() : nullptr;
  const bool atTheSea = controller && controller->onWaterTrigger;
  return (input.Virtual(button::kA).held && !atTheSea) || input.Virtual(button::kCrouch).held;
}

}  // namespace game
