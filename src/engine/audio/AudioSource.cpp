/*
 * Notes which clip is playing and leaves the timekeeping and the sound to Audio, which it joins on
 * Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!IsEnabled() || !Owner().IsActive()) return;
  // With no clip set, this silences whatever was playing.
  _playing = clip;
  _playedSeconds = 0;
  if (_playing) Use<Audio>().Begin(*this);
}

void AudioSource::Play(AudioClipPtr newClip) {
  clip = std::move(newClip);
  Play();
}

void AudioSource::Stop() { _playing = nullptr; }

}  // namespace engine
