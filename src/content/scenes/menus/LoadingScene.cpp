// Between the train and the school: the school is built while its bar fills.
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/Menus.h"
#include "game/frame/LoadingScreen.h"

namespace content {

SceneBuild BuildLoadingScene(Scene& scene) {
  Object& canvas = ui::AddCanvas(scene);
  auto& loading = canvas.Add<game::LoadingScreen>();
  loading.onStart = true;
  loading.sceneName = "School";
  AddLoadingPanel(canvas, loading);
  co_return;
}

}  // namespace content
