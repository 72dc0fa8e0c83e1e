// The building blocks of every synthesised sound. Times are in seconds and frequencies in hertz.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace content::synth {

using Samples = std::vector<float>;

enum class Wave {
  kSine,
  // Bright and reedy.
  kSaw,
  // A sine with the clanging overtones of struck metal.
  kBell,
  // A band of noise around the frequency: wide for a hiss, narrow for a knock or a whistle of wind.
  kWideNoise,
  kNarrowNoise,
};

// One strand of a sound. It swells for `attack` and dies away over the rest of its length, gliding from one
// frequency to the other.
struct Layer {
  Wave wave;
  float start;
  float seconds;
  float fromHz;
  float toHz;
  float level = 1;
  float attack = 0.003f;
  // The frequency swings this many times a second, by this share of itself.
  float wobbleHz = 0;
  float wobbleDepth = 0;
};

// Lets through a band around one frequency. Retuning it while it runs is smooth.
class BandPass {
 public:
  // A higher `sharpness` narrows the band.
  void Tune(float hz, float sharpness);
  float operator()(float sample);

 private:
  float _gain = 0;
  float _damping = 1;
  float _scale = 1;
  float _band = 0;
  float _low = 0;
};

// Filters and envelopes are worked out afresh once in this many samples.
inline constexpr std::size_t kBlock = 16;
inline constexpr float kSampleSeconds = 1.0f / kSampleRate;

// What runs past the end of the buffer comes round to its beginning, which is how loops close.
void Add(Samples& samples, const Layer& layer);
// Scales the sound so that its loudest sample is `peak`.
void Normalize(Samples& samples, float peak);
// A sawtooth at a phase from 0 to 1 that advances `step` a sample, with its edge rounded against aliasing.
float Sawtooth(float phase, float step);

// The layers together, as long as the last of them, or wrapped into a loop of `loopSeconds`.
AudioClipPtr Layered(std::string name, float peak, std::vector<Layer> layers, float loopSeconds = 0);

}  // namespace content::synth
