#include "game/frame/SoundtrackSchool.h"

#include "engine/core/Log.h"

namespace game {

void SoundtrackSchool::Start() {
  _source = Require<AudioSource>();
  Log("Music tracks: " + std::to_string(_musics.size()));
  if (!_musics.empty()) StartSequence(Playlist());
}

// Timed in real seconds, so that the music carries on behind whatever stops the game's clock.
Sequence SoundtrackSchool::Playlist() {
  while (true) {
    _source->Play(_musics[currentMusic]);
    const float length = _source->clip->Length();
    co_await RealSeconds{length};
    currentMusic = (currentMusic + 1) % static_cast<int>(_musics.size());
  }
}

}  // namespace game
