#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace engine {

// A mono or stereo sound file, open for reading from front to back.
class SoundFile {
 public:
  explicit SoundFile(const std::string& path);
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  ~SoundFile();

  bool IsOpen() const { return _frames > 0; }
  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  float Seconds() const { return static_cast<float>(_frames) / static_cast<float>(_rate); }

  // The next stretch, channels in turn. Shorter near the end and empty after it, unless it is to `loop`.
  std::vector<std::int16_t> Read(float seconds, bool loop);

 private:
  sf_private_tag* _file;
  std::int64_t _frames = 0;
  int _channels = 1;
  int _rate = 1;
};

}  // namespace engine
