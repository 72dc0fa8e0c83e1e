// The panel at the foot of the screen while her locker is open: which outfit, whether she has it, and how to
// choose and wear it on each device.
#pragma once

#include "content/scenes/school/School.h"
#include "game/customisation/PlayerLocker.h"

namespace content {

// Hidden until the locker opens; its lock and its outfit's name are handed to the locker.
Object& AddLockerPanel(School& school, game::PlayerLocker& locker);

}  // namespace content
