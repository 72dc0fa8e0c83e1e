#pragma once

#include <string>

#include "game/Game.h"

namespace game {

// The announcement's button: the other app's store page, the same link everywhere.
class QVScript final : public Component {
 public:
  void OpenAppStore();

  std::string androidLink;
};

}  // namespace game
