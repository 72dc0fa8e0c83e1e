#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Image;
}

namespace game {

// One picture of the endings gallery: it stays under its cover until that ending has been seen.
class GetAchievement final : public Component {
 public:
  void Start() override;

  std::string AchievementName;
  // Its first child is the cover.
  Ref<Image> chibiArt;
};

}  // namespace game
