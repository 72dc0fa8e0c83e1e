#include "engine/audio/SoundFile.h"

#include <sndfile.h>

namespace engine {

SoundFile::SoundFile(const std::string& path) {
  SF_INFO info{};
  _file = sf_open(path.c_str(), SFM_READ, &info);
  if (!_file || info.channels > 2) return;
  // A compressed file's decoded samples may overshoot full scale a little: clip them rather than wrap around.
  sf_command(_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  _frames = info.frames;
  _channels = info.channels;
  _rate = info.samplerate;
}

SoundFile::~SoundFile() {
  if (_file) sf_close(_file);
}

std::vector<std::int16_t> SoundFile::Read(float seconds, bool loop) {
  if (!IsOpen()) return {};
  const auto wanted = static_cast<sf_count_t>(seconds * static_cast<float>(_rate));
  std::vector<std::int16_t> samples(wanted * _channels);
  sf_count_t read = sf_readf_short(_file, samples.data(), wanted);
  if (read == 0 && loop) {
    sf_seek(_file, 0, SEEK_SET);
    read = sf_readf_short(_file, samples.data(), wanted);
  }
  samples.resize(read * _channels);
  return samples;
}

}  // namespace engine
