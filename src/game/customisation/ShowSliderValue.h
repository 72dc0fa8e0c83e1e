#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Game.h"

namespace game {

// Writes a slider's value beside it.
class ShowSliderValue final : public Component {
 public:
  void Update() override;

  Ref<Slider> slider;
  Ref<Label> text;
  std::string afterText;
};

}  // namespace game
