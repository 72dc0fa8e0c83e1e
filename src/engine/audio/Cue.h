#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// How one playing sound should be heard during this frame.
struct Cue {
  // The same for as long as one playing of the clip lasts.
  std::uint64_t take = 0;
  AudioClipPtr clip;
  float gain = 1;
  float pitch = 1;
  // From -1 on the left to 1 on the right.
  float pan = 0;
  bool loop = false;
  // By the game's clock this is its last frame. The device runs a little behind, so it is left to ring out.
  bool ending = false;
};

}  // namespace engine
