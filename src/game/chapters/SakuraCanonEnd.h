#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/StoryLines.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

// On a student who can be given the flowers: a voiced talk, and then one of Sakura's endings.
class SakuraCanonEnd final : public Component {
 public:
  void Start() override;

  // The conversation hands over to the talk; the talk ends it.
  void StartRinaTalk();

  // Rina's talk leads to the true ending, anyone else's to the other one.
  bool isRina = false;
  LineList Lines, LinesPtBr, LinesEs;
  // One for each line.
  std::vector<AudioClipPtr> VaVoices;
  Ref<AudioSource> AudioSourceVoice;
  Ref<Label> _textTalk;
  Ref<Object> _blackScreen;
  int index = 0;
  // The first line comes after a pause.
  bool FirstTalk = true;
  std::string currentLocale;

 private:
  Sequence Talk();
  Sequence Ending();
  bool HasLine(int line) const;
};

}  // namespace game
