#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

// Shows the frame rate in the label on its own object.
class FpsShow final : public Component {
 public:
  void Start() override;

  void DisplayFps(float fps);

  Ref<Label> _text;

 private:
  Sequence Count();
};

}  // namespace game
