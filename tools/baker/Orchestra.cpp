/*
 * Turns a score into a looping stereo buffer by sending note events, in time order, to a
 * FluidSynth synthesizer and rendering the sound between them. Perform seats the voices on fresh
 * channels, renders up to each event before sending it, lets the tail ring, then folds that tail
 * over the beginning and scales the result. The synthesizer and the channel counter outlive a
 * score, so notes still sounding are cut before the next one starts.
 */
#include "Orchestra.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

// No channel is used twice, so an instrument stays loaded, and is only decoded once, for all the scores.
constexpr int kChannels = 256;
constexpr int kDrumBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbSend = 70;
// A note is let go just before the next, so that a repeated one is struck afresh.
constexpr double kBreathSeconds = 0.015;
constexpr double kRingSeconds = 3;
constexpr float kAverageLevel = 0.16f;
constexpr float kPeakLevel = 0.89f;

struct Event {
  double seconds;
  int channel;
  int key;
  // 0 lets the key go.
  int velocity;
};

// Counts both channels. Cutting to whole frames before doubling keeps the count even, so left and
// right never swap: 0.5 s gives 2 * 16000 = 32000.
std::size_t SamplesIn(double seconds) { return 2 * static_cast<std::size_t>(seconds * kSampleRate); }

// Needs a length above 0. The modulo lets a tail longer than the loop wrap more than once: with a
// length of 4, sample 9 is added to sample 1.
void CloseLoop(std::vector<float>& samples, std::size_t length) {
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

// The smaller gain wins, so the peak limit can hold a track below the shared average: an average
// of 0.08 asks for 2, but a peak of 0.6 allows only about 1.48.
void MatchLoudness(std::vector<float>& samples) {
  double energy = 0;
  float peak = 0;
  for (const float sample : samples) {
    energy += sample * sample;
    peak = std::max(peak, std::abs(sample));
  }
  const auto average = static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
  const float gain = std::min(kAverageLevel / average, kPeakLevel / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

Orchestra::Orchestra(const std::string& soundFont)
    : _settings(new_fluid_settings(), delete_fluid_settings), _synth(nullptr, delete_fluid_synth) {
  fluid_settings_t* settings = _settings.get();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.midi-channels", kChannels);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.polyphony", 48);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.65);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
  // The settings come first, because the channel count is read when the synthesizer is made.
  _synth.reset(new_fluid_synth(settings));
  _font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
  if (_font == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont);
}

std::vector<float> Orchestra::Perform(const Score& score) {
  const std::vector<int> channels = Seat(score.voices);
  std::vector<Event> events;
  for (const Note& note : score.notes) {
    events.push_back({note.start, channels[note.voice], note.key, note.velocity});
    events.push_back({note.end - kBreathSeconds, channels[note.voice], note.key, 0});
  }
  // The notes come voice by voice, so their times jump back, while RenderUntil can only go
  // forward.
  std::ranges::stable_sort(events, {}, &Event::seconds);

  std::vector<float> samples;
  for (const Event& event : events) {
    RenderUntil(samples, event.seconds);
    fluid_synth_noteon(_synth.get(), event.channel, event.key, event.velocity);
  }
  RenderUntil(samples, score.seconds + kRingSeconds);
  fluid_synth_all_sounds_off(_synth.get(), -1);

  CloseLoop(samples, SamplesIn(score.seconds));
  MatchLoudness(samples);
  return samples;
}

std::vector<int> Orchestra::Seat(const std::vector<Voice>& voices) {
  std::vector<int> channels;
  for (const Voice& voice : voices) {
    const int channel = _nextChannel++;
    const bool drums = voice.program == Voice::kDrumKit;
    if (fluid_synth_program_select(_synth.get(), channel, _font, drums ? kDrumBank : 0,
                                   drums ? 0 : voice.program) != FLUID_OK) {
      throw std::runtime_error("cannot seat program " + std::to_string(voice.program));
    }
    fluid_synth_cc(_synth.get(), channel, kPanControl, voice.pan);
    fluid_synth_cc(_synth.get(), channel, kReverbControl, kReverbSend);
    channels.push_back(channel);
  }
  return channels;
}

// The buffer's length is the clock: times are absolute, so rounding doesn't add up over many
// events. Events at the same moment render nothing between them and start together.
void Orchestra::RenderUntil(std::vector<float>& samples, double seconds) {
  const std::size_t start = samples.size();
  if (SamplesIn(seconds) <= start) return;
  samples.resize(SamplesIn(seconds));
  const auto frames = static_cast<int>((samples.size() - start) / 2);
  fluid_synth_write_float(_synth.get(), frames, &samples[start], 0, 2, &samples[start], 1, 2);
}

}  // namespace baker
