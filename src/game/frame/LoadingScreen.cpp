#include "game/frame/LoadingScreen.h"

#include <algorithm>

#include "engine/core/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "game/ADS/BannerAds.h"

namespace game {

void LoadingScreen::Start() {
  if (onStart) LoadScene(sceneName);
}

// A scene that this build does not have is logged by the loader and changes nothing here.
void LoadingScreen::LoadScene(const std::string& sceneString) {
  if (!Use<SceneLoader>().Knows(sceneString)) {
    Use<SceneLoader>().LoadInSteps(sceneString);
    return;
  }
  StartSequence(LoadAsync(sceneString));
  for (const Ref<Object>& object : _disableObjects) {
    if (object) object->SetActive(false);
  }
  if (bannerAds) bannerAds->HideBannerAd();
}

// The engine reports 0.9 once the new scene is built and only the switch remains, so the bar is full then.
Sequence LoadingScreen::LoadAsync(std::string sceneString) {
  auto& loader = Use<SceneLoader>();
  loader.LoadInSteps(sceneString);
  if (_loadingScreen) _loadingScreen->SetActive(true);
  while (true) {
    if (_loadingBarFill) {
      _loadingBarFill->SetValue(std::clamp(loader.Progress() / SceneLoader::kReadyProgress, 0.0f, 1.0f));
    }
    co_await NextFrame{};
  }
}

}  // namespace game
