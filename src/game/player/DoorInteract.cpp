#include "game/player/DoorInteract.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

// The share of the remaining turn that the leaf makes in a second.
constexpr float kSwingRate = 5;
constexpr float kLockoutSeconds = 1;

}  // namespace

void DoorInteract::Update() {
  if (!doorObject) return;
  const Quat target = Euler(isOpen ? openRot : closeRot);
  doorObject->SetLocalRotation(Nlerp(doorObject->LocalRotation(), target, kSwingRate * DeltaTime()));
}

// A closed door blocks the way; an open one lets everyone through while it swings.
void DoorInteract::OpenClose() {
  if (delay) return;
  isOpen = !isOpen;
  if (doorObject) {
    if (auto* collider = doorObject->Get<Collider>()) collider->SetEnabled(!isOpen);
  }
  StartSequence(Lockout());
}

Sequence DoorInteract::Lockout() {
  delay = true;
  co_await Seconds{kLockoutSeconds};
  delay = false;
}

}  // namespace game
