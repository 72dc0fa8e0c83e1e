/*
 * Drives one OpenAL source for one take: Follow applies a cue's settings, Run starts, pauses or
 * refills it, and IsOver tells when it may be destroyed. A stream cycles its buffers, with Refill
 * taking back those that have played and Queue filling them with the next stretch of the file.
 */
#include "engine/audio/Channel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundFile.h"

namespace engine {
namespace {

// All the buffers together carry the music across the longest frame: a scene load.
constexpr float kStreamBufferSeconds = 0.25f;
constexpr float kLowestPitch = 0.01f;

}  // namespace

namespace audio {

Channel::Channel(const Cue& cue, unsigned buffer) {
  alGenSources(1, &_source);
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  if (cue.clip->IsStreamed()) _stream = std::make_unique<SoundFile>(cue.clip->Path());
  // Comes after the stream is opened and before any Queue: it checks _stream to set looping, and
  // Queue reads the loop flag from the cue stored here.
  Follow(cue);
  if (!_stream) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    return;
  }
  alGenBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
  for (const unsigned streamBuffer : _streamBuffers) Queue(streamBuffer);
}

Channel::~Channel() {
  // The source goes first, as OpenAL refuses to delete buffers that are still attached to one.
  alDeleteSources(1, &_source);
  if (_stream) alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Channel::Follow(const Cue& cue) {
  _cue = cue;
  alSourcef(_source, AL_GAIN, cue.gain);
  alSourcef(_source, AL_PITCH, std::max(cue.pitch, kLowestPitch));
  // Keeps the sound on a half circle of radius 1, so pan turns it without changing its distance:
  // 0.6 gives z = -0.8.
  alSource3f(_source, AL_POSITION, cue.pan, 0, -std::sqrt(1 - cue.pan * cue.pan));
  // OpenAL would repeat just the queued pieces of a stream, so Read rewinds the file instead.
  alSourcei(_source, AL_LOOPING, cue.loop && !_stream);
}

void Channel::Run(bool suspended) {
  const int state = State();
  if (suspended) {
    if (state == AL_PLAYING) alSourcePause(_source);
    return;
  }
  if (_stream) Refill();
  // A stream that stopped with more to come ran dry during a long frame.
  const bool ranDry = _stream && state == AL_STOPPED;
  if (state == AL_INITIAL || state == AL_PAUSED || ranDry) alSourcePlay(_source);
}

// A cue that vanishes unmarked was stopped, so its channel goes at once; one marked as ending
// waits for the device to finish.
bool Channel::IsOver(bool stillCued) const { return !stillCued && (!_cue.ending || State() == AL_STOPPED); }

int Channel::State() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  return state;
}

void Channel::Queue(unsigned buffer) {
  const std::vector<std::int16_t> samples = _stream->Read(kStreamBufferSeconds, _cue.loop);
  if (samples.empty()) return;
  alBufferData(buffer, _stream->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), _stream->Rate());
  alSourceQueueBuffers(_source, 1, &buffer);
}

void Channel::Refill() {
  ALint played = 0;
  alGetSourcei(_source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    Queue(buffer);
  }
}

}  // namespace audio
}  // namespace engine
