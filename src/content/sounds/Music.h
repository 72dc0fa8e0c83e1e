// The game's music. The scores are in assets/scores, and the build renders them.
#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace content {

enum class Track {
  kMenu,
  kSchoolMorning,
  kSchoolNoon,
  kSchoolEvening,
  kCity,
  kTenderEnding,
  kDarkEnding,
  kPolice,
  kKillerRush,
};

// Each track ends where it began, so it loops without a seam.
AudioClipPtr Music(Track track);

}  // namespace content
