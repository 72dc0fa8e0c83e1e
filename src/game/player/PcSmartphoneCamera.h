#pragma once

#include "game/Game.h"

namespace game {

// Marks the phone camera of the desktop, aimed by the mouse and keys rather than by a finger. It does nothing
// itself.
class PcSmartphoneCamera final : public Component {};

}  // namespace game
