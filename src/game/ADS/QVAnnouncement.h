#pragma once

#include "game/Game.h"

namespace game {

// Tells the player once, on the first visit after installing, about the makers' other app.
class QVAnnouncement final : public Component {
 public:
  static constexpr std::string_view kShownKey = "QuorrelAnnouncement";

  void Start() override;

  Ref<Object> announcement;
};

}  // namespace game
