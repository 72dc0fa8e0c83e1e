#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// Takes its object out of the scene in the chapters and modes it does not belong to.
class ChapterDisableObject final : public Component {
 public:
  void Start() override;

  std::vector<int> Chapters;
};

}  // namespace game
