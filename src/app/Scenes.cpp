#include "app/Scenes.h"

#include "content/scenes/police/PoliceScene.h"
#include "content/scenes/school/School.h"
#include "engine/core/SceneLoader.h"

namespace app {

void RegisterScenes(engine::SceneLoader& loader) {
  // The way in, and the menus.

  // Dressing up.

  // To school and home again.

  // The school.
  loader.Register("School", content::BuildSchool);

  // The endings.
  loader.Register("PoliceScene", content::BuildPoliceScene);

  // The mini-game.
}

}  // namespace app
