#pragma once

#include "game/frame/ChapterManager.h"

namespace game {

// Marks a student as the rival, and passes the news of her death on to the objective.
class RivalScript final : public Component {
 public:
  void isRivalDead() { chapterManager->UpdateText(ChapterManager::kRivalDead); }

  Ref<ChapterManager> chapterManager;
};

}  // namespace game
