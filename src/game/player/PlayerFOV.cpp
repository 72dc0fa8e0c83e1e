#include "game/player/PlayerFOV.h"

#include "engine/physics/Physics.h"

namespace game {
namespace {

// Her eyes, above her feet.
constexpr Vec3 kEyeHeight{0, 0.85f, 0};

}  // namespace

// Checked once the frame's updates are done, so targeting works from what stood in the way a frame ago.
Sequence PlayerFOV::Watch() {
  while (true) {
    co_await NextFrame{};
    canInteract = HasClearLine();
  }
}

// A target that has gone, or that lies outside her cone, or behind a wall, is out of reach.
bool PlayerFOV::HasClearLine() const {
  if (!target) return false;
  const Vec3 eyes = Owner().Position() + kEyeHeight;
  const Vec3 toTarget = Normalized(target->Position() - eyes);
  if (AngleBetween(Owner().Forward(), toTarget) >= angle / 2) return false;
  const float reach = Distance(Owner().Position(), target->Position());
  return !Use<Physics>().Raycast(eyes, toTarget, reach, defaultMask);
}

}  // namespace game
