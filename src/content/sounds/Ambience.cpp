// Beds of sound: overlapping swells of noise, with small events scattered over them.
#include <array>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using synth::Layer;
using synth::Layered;
using enum synth::Wave;

constexpr float kLoopSeconds = 14;

// Two swells that each cover the other's silence, so the noise never stops.
std::vector<Layer> Bed(synth::Wave wave, float hz, float level) {
  constexpr float kHalf = kLoopSeconds / 2;
  // The first swell runs from 0 to 14 seconds and the second from 7 to 21. Each peaks 7 seconds
  // in, so the second covers the quiet start of the loop only if its part past 14 is carried
  // round.
  return {{wave, 0, kLoopSeconds, hz, hz, level, kHalf, 0.21f, 0.25f},
          {wave, kHalf, kLoopSeconds, hz * 1.1f, hz, level, kHalf, 0.14f, 0.25f}};
}

AudioClipPtr Sea() {
  std::vector<Layer> layers = Bed(kWideNoise, 220, 0.4f);
  // Each wave is a low rush with a higher hiss 1.6 seconds behind it, just before the rush peaks
  // at 1.9. The last hiss ends at 14.9, past the end of the loop.
  for (const float start : {0.0f, 4.4f, 9.5f}) {
    layers.push_back({kWideNoise, start, 3.5f, 260, 800, 0.8f, 1.9f});
    layers.push_back({kWideNoise, start + 1.6f, 3.8f, 1500, 3600, 0.35f, 0.5f});
  }
  return Layered("Sea", 0.6f, layers, kLoopSeconds);
}

AudioClipPtr Birds() {
  std::vector<Layer> layers = Bed(kWideNoise, 600, 0.03f);
  // A fixed seed, so the birds are the same on every run.
  RandomStream random{7};
  for (const float start : {0.6f, 3.1f, 4.2f, 7.9f, 11.3f}) {
    const float hz = random.Range(2600, 4200);
    const float bend = random.Range(0.7f, 1.4f);
    const float gap = random.Range(0.1f, 0.17f);
    const float level = random.Range(0.3f, 1);
    // Counting down lists the last chirp first, and the order is free because each layer carries
    // its own start. Three chirps from 3.1 with a gap of 0.15 start at 3.55, 3.4 and 3.25.
    for (int chirp = random.Between(2, 5); chirp > 0; --chirp) {
      layers.push_back(
          {kSine, start + gap * static_cast<float>(chirp), 0.08f, hz, hz * bend, level, 0.02f, 45, 0.04f});
    }
  }
  return Layered("Birds", 0.25f, layers, kLoopSeconds);
}

AudioClipPtr City() {
  std::vector<Layer> layers = Bed(kWideNoise, 130, 0.5f);
  // Cars pass a street away, and a crossing chirps.
  for (const float start : {1.0f, 8.2f}) layers.push_back({kWideNoise, start, 4.5f, 620, 280, 0.5f, 2});
  for (const float start : {5.5f, 6.5f, 7.5f}) {
    layers.push_back({kSine, start, 0.16f, 1245, 1245, 0.12f, 0.02f});
    layers.push_back({kSine, start + 0.25f, 0.26f, 988, 988, 0.12f, 0.03f});
  }
  return Layered("City", 0.4f, layers, kLoopSeconds);
}

AudioClipPtr Wind() {
  std::vector<Layer> layers = Bed(kWideNoise, 380, 0.6f);
  layers.push_back({kNarrowNoise, 1, 6, 480, 760, 0.5f, 3});
  layers.push_back({kNarrowNoise, 8, 5, 820, 520, 0.4f, 2});
  return Layered("Wind", 0.4f, layers, kLoopSeconds);
}

AudioClipPtr Night() {
  std::vector<Layer> layers = Bed(kWideNoise, 240, 0.25f);
  // Two crickets, out of step with each other.
  for (const auto& [hz, period] : {std::pair{4300.0f, 0.7f}, std::pair{3750.0f, 1.75f}}) {
    // Both periods divide the loop evenly, into 20 and 8 bursts. Stopping half a period early
    // keeps rounding in the repeated addition from letting in one more burst right before the loop
    // starts again.
    for (float start = 0; start < kLoopSeconds - period / 2; start += period) {
      for (const float pulse : {0.0f, 0.05f, 0.1f})
        layers.push_back({kSine, start + pulse, 0.035f, hz, hz, 0.3f, 0.01f});
    }
  }
  return Layered("Night", 0.2f, layers, kLoopSeconds);
}

}  // namespace

AudioClipPtr Sound(Ambience ambience) {
  // In the order of Ambience, whose value is the index. The first call makes all five.
  static const std::array clips{Sea(), Birds(), City(), Wind(), Night()};
  return clips[static_cast<std::size_t>(ambience)];
}

}  // namespace content
