/*
 * Renders sounds from layers of oscillators and filtered noise, summed into one buffer. Layered
 * puts its layers in a callback for the clip; when that runs, Add mixes them in one after another
 * and Normalize then scales the finished sum, so levels matter only relative to each other. Inside
 * Add, pitch and filter settings hold for a block of samples, while phase and envelope move on
 * with every sample.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace content::synth {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kWideSharpness = 0.7f;
constexpr float kNarrowSharpness = 6;

float Envelope(const Layer& layer, float time) {
  // With an attack of zero this never divides, because no time from zero up is below it.
  if (time < layer.attack) return time / layer.attack;
  const float left = Clamp01((layer.seconds - time) / (layer.seconds - layer.attack));
  // What is struck dies away quickly; what swells in slowly fades as gently.
  return layer.attack < layer.seconds / 10 ? left * left * left : left * (2 - left);
}

float Frequency(const Layer& layer, float time) {
  // The glide moves by equal ratios in equal times, as pitch is heard: 200 to 800 Hz passes 400 at
  // the halfway point. Both frequencies must be above zero.
  const float glide = layer.fromHz * std::pow(layer.toHz / layer.fromHz, time / layer.seconds);
  return glide * (1 + layer.wobbleDepth * std::sin(kTurn * layer.wobbleHz * time));
}

// The overtones of a struck bar fade sooner than its note.
float Bell(double cycles, float envelope) {
  const auto partial = [cycles](double ratio) {
    // Whole turns are dropped while still in double, so the float sine stays accurate late in a
    // long sound.
    return std::sin(kTurn * static_cast<float>(cycles * ratio - std::floor(cycles * ratio)));
  };
  // Add multiplies by the envelope once more, so the overtones fade as its square and its cube.
  return partial(1) + envelope * (0.35f * partial(2.76) + 0.12f * envelope * partial(5.4));
}

}  // namespace

void BandPass::Tune(float hz, float sharpness) {
  // The cap keeps the tangent short of its pole at half the sample rate.
  _gain = std::tan(kPi * std::min(hz * kSampleSeconds, 0.45f));
  _damping = 1 / sharpness;
  _scale = 1 / (1 + _gain * (_gain + _damping));
}

float BandPass::operator()(float sample) {
  const float band = _scale * (_band + _gain * (sample - _low));
  _low += 2 * _gain * band;
  _band = 2 * band - _band;
  return band * _damping;
}

float Sawtooth(float phase, float step) {
  const float ramp = 2 * phase - 1;
  // The correction lifts the start from -1 to 0, and the next line brings the end from 1 down to
  // 0, so the jump is spread over two samples.
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return ramp;
}

void Add(Samples& samples, const Layer& layer) {
  const auto first = static_cast<std::size_t>(layer.start * kSampleRate);
  const auto count = static_cast<std::size_t>(layer.seconds * kSampleRate);
  const float sharpness = layer.wave == Wave::kNarrowNoise ? kNarrowSharpness : kWideSharpness;
  // Seeding from the layer itself makes its noise the same on every run.
  RandomStream noise{first + static_cast<std::size_t>(layer.fromHz)};
  BandPass filter;
  double cycles = 0;
  float step = 0;
  float noiseGain = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    if (i % kBlock == 0) {
      const float hz = Frequency(layer, time);
      step = hz * kSampleSeconds;
      filter.Tune(hz, sharpness);
      // Makes up for what the filter takes away, so that levels compare between noises and tones.
      noiseGain = 0.4f * std::sqrt(sharpness / step);
    }
    // Adding up steps keeps the phase unbroken when the pitch changes between blocks.
    cycles += step;
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float envelope = Envelope(layer, time);
    float value = 0;
    switch (layer.wave) {
      case Wave::kSine:
        value = std::sin(kTurn * phase);
        break;
      case Wave::kSaw:
        value = Sawtooth(phase, step);
        break;
      case Wave::kBell:
        value = Bell(cycles, envelope);
        break;
      case Wave::kWideNoise:
      case Wave::kNarrowNoise:
        value = noiseGain * filter(noise.Range(-1, 1));
        break;
    }
    samples[(first + i) % samples.size()] += layer.level * envelope * value;
  }
}

void Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence stays as it is, since there is no peak to divide by.
  if (loudest == 0) return;
  for (float& sample : samples) sample *= peak / loudest;
}

AudioClipPtr Layered(std::string name, float peak, std::vector<Layer> layers, float loopSeconds) {
  float seconds = 0;
  for (const Layer& layer : layers) seconds = std::max(seconds, layer.start + layer.seconds);
  return AudioClip::Synthesised(std::move(name), loopSeconds > 0 ? loopSeconds : seconds,
                                [peak, layers = std::move(layers)](Samples& samples) {
                                  for (const Layer& layer : layers) Add(samples, layer);
                                  Normalize(samples, peak);
                                });
}

}  // namespace content::synth
