#pragma once

#include <vector>

#include "engine/ui/Phrase.h"
#include "game/Game.h"

namespace game {

// Brings out the chapter's rival, and tells the player on a banner how far she has come.
class ChapterManager final : public Component {
 public:
  enum Stage { kBegun, kRivalDead, kBodyInSea, kDayDone };

  // The mode being played has a rival.
  static inline bool isChapter = false;
  // The stage shown last.
  static inline int currentStage = kBegun;

  void Start() override;

  // Does nothing in a mode without a rival.
  void UpdateText(int stage);

  // Sakura, Dav, Arisu and the custom rival, all inactive.
  std::vector<Ref<Object>> _rivals;
  // The banner: it carries its cue's audio source, and its child 1 holds the label.
  Ref<Object> _rivalObjective;
  std::vector<Phrase> _textStages;
};

}  // namespace game
