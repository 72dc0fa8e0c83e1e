#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// In Sakura's chapter, until she has them, a line in the city reminds her that flowers open another ending.
class ChapterHelpCity final : public Component {
 public:
  void Start() override;

  // The label on the same object.
  Ref<Label> Text;
};

}  // namespace game
