#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

#include "Score.h"

namespace baker {

inline constexpr int kSampleRate = 32000;

// Plays scores on the instruments of a sound font.
class Orchestra {
 public:
  explicit Orchestra(const std::string& soundFont);

  // Left and right samples in turn, at the loudness that every track shares. What still rings after the last
  // bar is laid over the first, so the result loops.
  std::vector<float> Perform(const Score& score);

 private:
  // Gives each voice a channel, and returns them in the order of the voices.
  std::vector<int> Seat(const std::vector<Voice>& voices);
  void RenderUntil(std::vector<float>& samples, double seconds);

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
  int _font;
  int _nextChannel = 0;
};

}  // namespace baker
