#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Cue.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class AudioSource;
class Mixer;

// The game's sound: keeps time for every playing source and, where there is somewhere for the mix to go,
// has them heard. The listener is the camera that the player sees through.
class Audio final : public Service {
 public:
  explicit Audio(Engine& engine);
  ~Audio() override;

  // Plays a clip once, flat, with no source of its own. It outlasts a change of scene, as the click of the
  // button that changed it should.
  void PlayOnce(AudioClipPtr clip, float volume = 1);

  // Holds every sound where it is, for as long as something such as an ad covers the game.
  void SetSuspended(bool suspended) { _suspended = suspended; }
  bool IsSuspended() const { return _suspended; }

  // What has been mixed since the last call, as left and right samples in turn. Empty unless the engine
  // was configured for loopback.
  std::vector<float> TakeMix();

  // For the main loop, once a frame.
  void Update(float realSeconds, const Transform& listener);

  // Scales everything that is heard, from 0 to 1.
  float listenerVolume = 1;

 private:
  friend class AudioSource;

  void Begin(AudioSource& source);
  void Mix(float realSeconds, const Transform& listener);
  void Advance(float realSeconds);

  // Null when nothing can be heard.
  std::unique_ptr<Mixer> _mixer;
  std::vector<Ref<AudioSource>> _sources;
  std::vector<Cue> _oneShots;
  std::uint64_t _lastTake = 0;
  bool _suspended = false;
};

}  // namespace engine
