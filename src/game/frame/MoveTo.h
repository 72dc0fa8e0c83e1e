#pragma once

#include "game/Game.h"

namespace game {

// Keeps its object at another's position, without turning it.
class MoveTo final : public Component {
 public:
  void Update() override;

  // The same at intervals of game time, for something that needn't keep up every frame. It starts a frame
  // late, so that both objects have been placed by their scene, and runs until its object is hidden.
  Sequence KeepPostionSynced(float interval, Ref<Object> tMove, Ref<Object> leader);

  Ref<Object> target;
};

}  // namespace game
