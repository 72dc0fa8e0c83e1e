/*
 * Builds clips from a generator or from a file, and whether there is a generator is what later
 * tells the two kinds apart.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Long enough that a playlist of unreadable files doesn't spin.
constexpr float kStandInSeconds = 10;

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, Generator generator, std::string path)
    : _name(std::move(name)), _seconds(seconds), _generator(std::move(generator)), _path(std::move(path)) {}

AudioClipPtr AudioClip::Synthesised(std::string name, float seconds, Generator generator) {
  return AudioClipPtr{new AudioClip(std::move(name), seconds, std::move(generator), {})};
}

AudioClipPtr AudioClip::Streamed(std::string name, std::string path) {
  // Opened just to check that it reads and to learn its length.
  const SoundFile file{path};
  if (!file.IsOpen()) {
    LogWarning("Cannot read " + path);
    // The empty generator leaves the buffer silent and makes this an ordinary synthesised clip, so
    // no channel tries to stream the file.
    return Synthesised(std::move(name), kStandInSeconds, [](std::vector<float>&) {});
  }
  return AudioClipPtr{new AudioClip(std::move(name), file.Seconds(), nullptr, std::move(path))};
}

std::vector<float> AudioClip::MakeSamples() const {
  // Half a second gives 16000 samples, all zero until the generator adds to them.
  std::vector<float> samples(static_cast<std::size_t>(_seconds * kSampleRate));
  if (_generator) _generator(samples);
  return samples;
}

}  // namespace engine
