#pragma once

#include <vector>

#include "engine/ui/Phrase.h"
#include "game/Game.h"

namespace game {

class GameOver;

// Brings out the chapter's rival, and tells the player on a banner how far she has come.
class ChapterManager final : public Component {
 public:
  enum Stage { kBegun, kRivalDead, kBodyInSea, kDayDone };

  // The mode being played has a rival.
  static inline bool isChapter = false;
  // The stage shown last.
  static inline int currentStage = kBegun;
  // Ends the day as the senpai's discovery does, once, on the next frame. Cleared when a school starts; the
  // school itself never sets it.
  static inline bool GameOverFOV = false;
  // Cleared when a school starts, for a congratulation on the rival's fall that the school does not give.
  static inline bool RivalCongratulations = false;

  void Start() override;
  void Update() override;

  // Does nothing in a mode without a rival.
  void UpdateText(int stage);
  // A stage that the story reaches its own way says so in its own words from now on.
  void SetStageText(int stage, Phrase text);

  // Sakura, Dav, Arisu and the custom rival, all inactive.
  std::vector<Ref<Object>> _rivals;
  Ref<GameOver> _gameOver;
  // The banner: it carries its cue's audio source, and its child 1 holds the label.
  Ref<Object> _rivalObjective;
  std::vector<Phrase> _textStages;
  bool OnceGameOver = false;
};

}  // namespace game
