#pragma once

#include "game/Game.h"

namespace game {

class TapDialogueSystem;

// Opens the first tap dialogue as its scene starts.
class ArisuEndingManager final : public Component {
 public:
  void Start() override;

  Ref<TapDialogueSystem> dialogue;
  Ref<Object> dialogueBox;
};

}  // namespace game
