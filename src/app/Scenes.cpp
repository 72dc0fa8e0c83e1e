#include "app/Scenes.h"

#include "engine/core/SceneLoader.h"

namespace app {

void RegisterScenes([[maybe_unused]] engine::SceneLoader& loader) {
  // The way in, and the menus.

  // Dressing up.

  // To school and home again.

  // The school.

  // The endings.

  // The mini-game.
}

}  // namespace app
