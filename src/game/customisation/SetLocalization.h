#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class Image;
}

namespace game {

// The language screen: a flag for each language, a ring and a tick on the chosen one, and the way on to
// the main menu.
class SetLocalization final : public Component {
 public:
  void Start() override;

  // Each flag's button passes its own place in the list of languages.
  void ChangeLocal(int LocalInt);
  void ToMainMenu();

  // The ring round each flag, in the order of the languages.
  std::vector<Ref<Image>> _flags;
  std::vector<Ref<Object>> checks;
  // A change of language is under way.
  bool active = false;

 private:
  void MarkChosen(int index);
  void FocusFlag(int index);
};

}  // namespace game
