#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game {

// Plays a list of tracks one after the other, for ever, on the audio source of its own object.
class SoundtrackSchool final : public Component {
 public:
  void Start() override;

  std::vector<AudioClipPtr> _musics;
  int currentMusic = 0;

 private:
  Sequence Playlist();

  Ref<AudioSource> _source;
};

}  // namespace game
