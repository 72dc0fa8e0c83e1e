#pragma once

#include <string_view>

#include "game/Game.h"

namespace game {

// The note that every item of the shop is free for a short video. A saved flag takes it away for good.
class FreeEmerald final : public Component {
 public:
  static constexpr std::string_view kRemovedKey = "EmeraldMenu";

  void Start() override;
};

}  // namespace game
