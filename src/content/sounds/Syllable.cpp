/*
 * Renders syllables into one clip. Utterance works out the length and hands over a function that
 * adds, for each syllable, a short noise for its onset and then its vowel, and normalizes the
 * whole at the end. A vowel is a sawtooth with some breath noise, passed through two band-pass
 * filters tuned to its resonances, over a plain sine. Everything is summed into the same samples,
 * so syllables may overlap.
 */
#include "content/sounds/Syllable.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/Synth.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using namespace synth;

struct Resonances {
  float low;
  float high;
};

// In hertz, in the order of Vowel.
constexpr Resonances kVowels[] = {{780, 1250}, {500, 1950}, {330, 2350}, {500, 900}, {350, 1050}};
constexpr float kAttackSeconds = 0.014f;
constexpr float kQuaverHz = 9;
constexpr float kTailSeconds = 0.05f;

void AddOnset(Samples& samples, const Syllable& syllable) {
  const float start = syllable.start;
  switch (syllable.onset) {
    case Onset::kHiss:
      Add(samples, {Wave::kNarrowNoise, start, 0.04f, 5600, 5000, 0.04f, 0.012f});
      break;
    case Onset::kTap:
      Add(samples, {Wave::kWideNoise, start, 0.015f, 2600, 1800, 0.08f});
      break;
    case Onset::kBreath:
      Add(samples, {Wave::kWideNoise, start, 0.05f, 1400, 1200, 0.07f, 0.015f});
      break;
    case Onset::kSmooth:
      break;
  }
}

void AddVowel(Samples& samples, const Timbre& timbre, const Syllable& syllable) {
  const auto first = static_cast<std::size_t>(syllable.start * kSampleRate);
  const auto count = static_cast<std::size_t>(syllable.seconds * kSampleRate);
  const Resonances vowel = kVowels[static_cast<std::size_t>(syllable.vowel)];
  // Seeded by the index of the first sample, so the breath differs between syllables that start at
  // different samples but is the same on each run.
  RandomStream air{first};
  BandPass low;
  BandPass high;
  float phase = 0;
  float step = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    const float progress = time / syllable.seconds;
    // Pitch and filters are updated once per block, which spares the cost of doing it for each
    // sample.
    if (i % kBlock == 0) {
      const float semitones = Lerp(syllable.fromSemitones, syllable.toSemitones, progress) +
                              syllable.quaver * std::sin(2 * kPi * kQuaverHz * time);
      // Twelve semitones double the pitch, so a voice at 300 hertz raised by 12 sounds at 600. The
      // step is the part of a wave that passes in one sample.
      step = timbre.pitch * std::exp2(semitones / 12) * kSampleSeconds;
      // The mouth opens into the vowel, which is what makes it a syllable rather than a beep.
      const float opening = Lerp(0.7f, 1.0f, time / (3 * kAttackSeconds));
      low.Tune(vowel.low * timbre.brightness * opening, 3.5f);
      high.Tune(vowel.high * timbre.brightness, 7);
    }
    phase += step;
    if (phase >= 1) phase -= 1;
    const float buzz = Sawtooth(phase, step) + timbre.breath * air.Range(-2, 2);
    const float tone = 0.3f * std::sin(2 * kPi * phase) - low(buzz) + 0.6f * high(buzz);
    // A quick rise, then a late fall that reaches zero at the syllable's end and so avoids a
    // click: the fall is at 0.875 halfway and at 0.271 after nine tenths.
    const float envelope = std::min(time / kAttackSeconds, 1.0f) * (1 - progress * progress * progress);
    samples[first + i] += syllable.level * envelope * tone;
  }
}

}  // namespace

AudioClipPtr Utterance(std::string name, const Timbre& timbre, std::vector<Syllable> syllables, float peak) {
  float end = 0;
  for (const Syllable& syllable : syllables) end = std::max(end, syllable.start + syllable.seconds);
  // The function holds its own copies, so it can run after this one has returned. The longest
  // onset lasts 0.05 seconds, as long as the tail, so even after a very short last syllable it has
  // room.
  return AudioClip::Synthesised(std::move(name), end + kTailSeconds,
                                [timbre, peak, syllables = std::move(syllables)](Samples& samples) {
                                  for (const Syllable& syllable : syllables) {
                                    AddOnset(samples, syllable);
                                    AddVowel(samples, timbre, syllable);
                                  }
                                  // Done after all the syllables, so that their levels stay in
                                  // proportion.
                                  Normalize(samples, peak);
                                });
}

}  // namespace content
