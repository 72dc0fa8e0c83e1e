#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Every clip and the mix run at this many samples a second.
inline constexpr int kSampleRate = 32000;

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound that never changes. Its length is known from the start, so the rules can time themselves by it,
// while its samples are only made or read when somebody is there to hear them.
class AudioClip {
 public:
  // Adds the sound to a silent mono buffer of the clip's length, staying within -1 to 1.
  using Generator = std::function<void(std::vector<float>& samples)>;

  static AudioClipPtr Synthesised(std::string name, float seconds, Generator generator);
  // A long mono or stereo file, read piece by piece while it plays. One that can't be read is logged and
  // stands in as a stretch of silence.
  static AudioClipPtr Streamed(std::string name, std::string path);

  const std::string& Name() const { return _name; }
  // In seconds, at pitch 1.
  float Length() const { return _seconds; }

  bool IsStreamed() const { return !_generator; }
  const std::string& Path() const { return _path; }
  // Runs the generator afresh.
  std::vector<float> MakeSamples() const;

 private:
  AudioClip(std::string name, float seconds, Generator generator, std::string path);

  std::string _name;
  float _seconds;
  Generator _generator;
  std::string _path;
};

}  // namespace engine
