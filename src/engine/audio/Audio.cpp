/*
 * Turns each playing source into a cue for the mixer every frame, and keeps the time of the
 * sources itself, so that they end alike with or without a mixer. A source joins the list through
 * Begin and is dropped by the first Update after it stops. Update has to drop before it does
 * anything else, since Mix and Advance both read the clip of every source that is left.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Even a sound straight to one side reaches the other ear.
constexpr float kWidestPan = 0.75f;

void PlaceInSpace(Cue& cue, const AudioSource& source, const Transform& listener) {
  const Vec3 offset = glm::conjugate(listener.rotation) * (source.Owner().Position() - listener.position);
  const float distance = glm::length(offset);
  const float closeness =
      Clamp01((source.farDistance - distance) / (source.farDistance - source.nearDistance));
  // Squared, so the sound falls away quickly at first: with 4 and 30 metres, a source 17 metres
  // off has a closeness of 13 / 26 = 0.5 and keeps 0.25 of its gain.
  cue.gain *= closeness * closeness;
  // Close by, a sound drifts to the middle rather than leaping from ear to ear as the listener passes it.
  cue.pan = kWidestPan * offset.x / std::max(distance, source.nearDistance);
}

}  // namespace

Audio::Audio(Engine& engine) : Service(engine) {
  const EngineConfig::Sound sound = engine.Config().sound;
  if (sound != EngineConfig::Sound::kSilent) _mixer = Mixer::Open(sound == EngineConfig::Sound::kLoopback);
}

Audio::~Audio() = default;

void Audio::PlayOnce(AudioClipPtr clip, float volume) {
  if (_mixer && clip)
    _oneShots.push_back({.take = ++_lastTake, .clip = std::move(clip), .gain = volume, .ending = true});
}

std::vector<float> Audio::TakeMix() { return _mixer ? _mixer->TakeMix() : std::vector<float>{}; }

void Audio::Update(float realSeconds, const Transform& listener) {
  std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  if (_mixer) Mix(realSeconds, listener);
  if (!_suspended) Advance(realSeconds);
}

void Audio::Begin(AudioSource& source) {
  // A new take number makes the mixer start a new channel, even when the same clip is restarted.
  source._take = ++_lastTake;
  if (std::ranges::find(_sources, Ref<AudioSource>{source}) == _sources.end()) _sources.emplace_back(source);
}

void Audio::Mix(float realSeconds, const Transform& listener) {
  std::vector<Cue> cues;
  for (const Ref<AudioSource>& source : _sources) {
    // Looks one step ahead with the same sum that Advance makes, so the last frame is marked
    // before Stop clears the clip.
    const double played = source->_playedSeconds + realSeconds * source->pitch;
    Cue cue{.take = source->_take,
            .clip = source->_playing,
            .gain = Clamp01(source->volume),
            .pitch = source->pitch,
            .loop = source->loop,
            .ending = !source->loop && played >= source->_playing->Length()};
    if (source->positional) PlaceInSpace(cue, *source, listener);
    cues.push_back(std::move(cue));
  }
  // Nothing can stop or change a one-shot, so it is handed over once and left to ring out.
  if (!_suspended) {
    for (Cue& cue : _oneShots) cues.push_back(std::move(cue));
  }
  // One-shots asked for while suspended are dropped here, not saved for later.
  _oneShots.clear();
  _mixer->Update(cues, Clamp01(listenerVolume), _suspended, realSeconds);
}

void Audio::Advance(float realSeconds) {
  for (const Ref<AudioSource>& source : _sources) {
    source->_playedSeconds += realSeconds * source->pitch;
    if (!source->loop && source->_playedSeconds >= source->_playing->Length()) source->Stop();
  }
}

}  // namespace engine
