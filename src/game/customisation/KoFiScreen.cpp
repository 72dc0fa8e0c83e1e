#include "game/customisation/KoFiScreen.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kShownSeconds = 5;

}  // namespace

// Time runs first, so that a game left frozen still leaves this screen.
void KoFiScreen::Start() {
  Use<Time>().scale = 1;
  StartSequence(ShowThenLeave());
}

Sequence KoFiScreen::ShowThenLeave() {
  co_await Seconds{kShownSeconds};
  Use<SceneLoader>().Load("MainMenu");
}

}  // namespace game
