#pragma once

#include <string>

#include "game/Game.h"

namespace game {

// Records that an ending has been seen, for the main menu's gallery.
class SetAchievement final : public Component {
 public:
  void Start() override;

  void UnlockAchievement();

  std::string AchievementName;
  bool onStart = false;
};

}  // namespace game
