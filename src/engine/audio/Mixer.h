#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Channel.h"

namespace engine {

// The OpenAL device. Told each frame what should be sounding, it starts, adjusts and stops channels to match.
class Mixer {
 public:
  // Null when there is no sound device. A loopback mixer plays into a buffer, in step with the frames.
  static std::unique_ptr<Mixer> Open(bool loopback);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void Update(const std::vector<Cue>& cues, float gain, bool suspended, float realSeconds);
  std::vector<float> TakeMix();

 private:
  Mixer(ALCdevice* device, ALCcontext* context, bool loopback);

  unsigned BufferOf(const AudioClipPtr& clip);
  void ForgetUnusedBuffers();
  void RenderLoopback(float seconds);

  ALCdevice* _device;
  ALCcontext* _context;
  bool _loopback;
  // By take.
  std::map<std::uint64_t, audio::Channel> _channels;
  std::map<AudioClipPtr, unsigned> _buffers;
  std::vector<float> _mix;
  double _unrenderedFrames = 0;
};

}  // namespace engine
