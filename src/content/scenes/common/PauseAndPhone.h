#pragma once

#include "content/scenes/common/Walkable.h"

namespace engine {
class AudioSource;
}

namespace content {

// Her phone: the pause menu, the settings, the camera and the gallery. Add it after the rest of the
// interface. It gives the look control its sliders and its first-person anchors. Away from school she takes
// no pose. Returns the pause panel.
Object& AddPauseAndPhone(Walkable& walkable, AudioSource& music, bool atSchool);

}  // namespace content
