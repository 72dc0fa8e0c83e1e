#include "game/customisation/SetLocalization.h"

#include "engine/core/SceneLoader.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace game {

// The screen opens on the language chosen last, which the localisation remembers from run to run.
// The focus starts on its flag too, so that a controller's first press keeps the language rather than
// switching to the first one.
void SetLocalization::Start() {
  const int chosen = Use<Localization>().SelectedIndex();
  MarkChosen(chosen);
  FocusFlag(chosen);
  if (Use<Application>().IsMobile()) return;
  auto& screen = Use<Screen>();
  screen.SetResolution(screen.Width(), screen.Height(), true);
}

// The localisation is ready as soon as it exists, so a change takes effect at once; one asked for while
// another is under way is ignored.
void SetLocalization::ChangeLocal(int LocalInt) {
  if (active) return;
  active = true;
  if (Use<Localization>().Select(LocalInt)) MarkChosen(LocalInt);
  active = false;
}

void SetLocalization::MarkChosen(int index) {
  for (int i = 0; i < static_cast<int>(_flags.size()); ++i) {
    if (_flags[i]) _flags[i]->SetEnabled(i == index);
  }
  for (int i = 0; i < static_cast<int>(checks.size()); ++i) {
    if (checks[i]) checks[i]->SetActive(i == index);
  }
}

void SetLocalization::FocusFlag(int index) {
  if (index < 0 || index >= static_cast<int>(_flags.size()) || !_flags[index]) return;
  const Object* tile = _flags[index]->Owner().Parent();
  if (auto* button = tile ? tile->Get<Control>() : nullptr) Use<Ui>().Select(button);
}

void SetLocalization::ToMainMenu() { Use<SceneLoader>().Load("MainMenu"); }

}  // namespace game
