#pragma once

#include "game/Game.h"

namespace game {

// Leaves the school for the finale once she has killed every student but one.
class Finale final : public Component {
 public:
  void Update() override;

  // Both add up over every visit to the school since the game was launched.
  static inline int TotalStudent = 0;
  static inline int TotalDead = 0;

  Ref<Object> BlackScreen;
  Ref<Object> Senpai;

  bool KillThemAll = false;

 private:
  bool IsSenpaiLeaving() const;
  Sequence LeaveForFinale();
};

}  // namespace game
