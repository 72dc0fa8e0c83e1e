#pragma once

#include <array>
#include <memory>

#include "engine/audio/Cue.h"

namespace engine {

class SoundFile;

// Apart from the animation channels of the same name.
namespace audio {

// One sound on its way through OpenAL, from a buffer that holds all of it or streamed from its file.
class Channel {
 public:
  // `buffer` is unused for a streamed clip.
  Channel(const Cue& cue, unsigned buffer);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  void Follow(const Cue& cue);
  // Starts, holds or resumes the sound, and keeps a stream supplied.
  void Run(bool suspended);
  // It has been stopped, or has rung out.
  bool IsOver(bool stillCued) const;

 private:
  int State() const;
  void Queue(unsigned buffer);
  void Refill();

  Cue _cue;
  unsigned _source = 0;
  std::unique_ptr<SoundFile> _stream;
  std::array<unsigned, 8> _streamBuffers{};
};

}  // namespace audio
}  // namespace engine
