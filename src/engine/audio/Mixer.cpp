/*
 * Matches OpenAL channels to the cues it is given, by take number. Update first drops the channels
 * that are over, then adjusts or creates one for each cue, and then runs them all, including those
 * left to ring out without a cue. A synthesised clip has one buffer that its channels share, while
 * a streamed one is read by its channel. A loopback mixer also renders the frame's share of sound
 * for TakeMix to collect.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The limiter keeps a pile-up of loud sounds from clipping.
constexpr ALCint kDeviceSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// clang-format off
constexpr ALCint kLoopbackSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                        ALC_FREQUENCY, kSampleRate,
                                        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
// clang-format on

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  ALCcontext* context =
      device ? alcCreateContext(device, loopback ? kLoopbackSettings : kDeviceSettings) : nullptr;
  if (context) return std::unique_ptr<Mixer>{new Mixer(device, context, loopback)};
  if (device) alcCloseDevice(device);
  LogWarning("No sound device: playing in silence");
  return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
    : _device(device), _context(context), _loopback(loopback) {
  // Made current first, as the al calls act on the current context.
  alcMakeContextCurrent(_context);
  // Cues arrive with distance already worked into their gain.
  alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
  // Channels go before the buffers, which cannot be deleted while a source uses them, and both go
  // while the context is still there.
  _channels.clear();
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void Mixer::Update(const std::vector<Cue>& cues, float gain, bool suspended, float realSeconds) {
  alListenerf(AL_GAIN, gain);
  // Done before new buffers are made, so that finished channels have let go of their clips when
  // BufferOf clears out the unused ones.
  std::erase_if(_channels, [&](const auto& entry) {
    return entry.second.IsOver(std::ranges::find(cues, entry.first, &Cue::take) != cues.end());
  });
  for (const Cue& cue : cues) {
    if (const auto found = _channels.find(cue.take); found != _channels.end()) {
      found->second.Follow(cue);
    } else {
      _channels.try_emplace(cue.take, cue, cue.clip->IsStreamed() ? 0 : BufferOf(cue.clip));
    }
  }
  for (auto& [take, channel] : _channels) channel.Run(suspended);
  if (_loopback) RenderLoopback(realSeconds);
}

std::vector<float> Mixer::TakeMix() { return std::exchange(_mix, {}); }

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
  if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;
  ForgetUnusedBuffers();
  const std::vector<float> samples = clip->MakeSamples();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
  return _buffers[clip] = buffer;
}

// A clip that only the mixer still holds, such as a line from an earlier scene, can never be played again.
void Mixer::ForgetUnusedBuffers() {
  std::erase_if(_buffers, [](const auto& entry) {
    // A channel keeps the clip in its cue, so a count of 1 means that the map's key is the sole
    // owner and no channel needs the buffer.
    const bool unused = entry.first.use_count() == 1;
    if (unused) alDeleteBuffers(1, &entry.second);
    return unused;
  });
}

void Mixer::RenderLoopback(float seconds) {
  // The fraction of a frame is carried over to keep step with the game: 1/60 s is 533.33 frames,
  // so 533 are rendered and 0.33 waits for the next call.
  _unrenderedFrames += static_cast<double>(seconds) * kSampleRate;
  const auto frames = static_cast<ALCsizei>(_unrenderedFrames);
  _unrenderedFrames -= frames;
  const std::size_t start = _mix.size();
  _mix.resize(start + 2 * static_cast<std::size_t>(frames));
  if (frames > 0) alcRenderSamplesSOFT(_device, &_mix[start], frames);
}

}  // namespace engine
