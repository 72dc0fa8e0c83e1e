#include "game/murder/BloodPoolFootprints.h"

#include "engine/physics/Collider.h"
#include "game/Tags.h"
#include "game/murder/BloodFootprint.h"

namespace game {

// A second pool does not make her prints last any longer; one stepped in after they dried starts them anew.
void BloodPoolFootprints::OnTriggerStay(Collider& other) {
  Object& stepper = other.Owner();
  if (!stepper.HasTag(tag::kPlayer)) return;
  auto* prints = stepper.Get<BloodFootprint>();
  if (prints && !prints->isFootprintsEnable) prints->EnableFootprints();
}

}  // namespace game
