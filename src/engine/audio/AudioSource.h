#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time. It runs on real time, whatever the time scale, and stops when it is switched off
// or its object is deactivated. Changes of volume, pitch and place are heard from the same frame.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr firstClip, float firstVolume = 1)
      : clip(std::move(firstClip)), volume(firstVolume) {}

  void OnEnable() override;
  void OnDisable() override;

  // Starts `clip` from its beginning, in place of whatever was playing. Does nothing while off.
  void Play();
  // Sets `clip`, then plays it.
  void Play(AudioClipPtr newClip);
  void Stop();
  // The same with or without a sound device.
  bool IsPlaying() const { return _playing != nullptr; }

  // What the next Play starts. Changing it leaves a sound that is already playing alone.
  AudioClipPtr clip;
  // From 0 to 1.
  float volume = 1;
  // Speed and pitch together: 0.5 is an octave lower and twice as long.
  float pitch = 1;
  bool loop = false;
  // Plays each time the source becomes live.
  bool playOnAwake = false;
  // Heard from the object's place rather than flat in both ears: at full volume within `nearDistance` of the
  // listener, fading to nothing at `farDistance`. In metres.
  bool positional = false;
  float nearDistance = 4;
  float farDistance = 30;

 private:
  friend class Audio;

  AudioClipPtr _playing;
  double _playedSeconds = 0;
  // Tells this playing of the clip from the one before.
  std::uint64_t _take = 0;
};

}  // namespace engine
