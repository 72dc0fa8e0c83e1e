#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace engine {
class Slider;
}

namespace game {

class BannerAds;

// Builds the next scene behind a loading panel while this one plays on, and fills a bar as it goes.
class LoadingScreen final : public Component {
 public:
  void Start() override;

  void LoadScene(const std::string& sceneString);

  // Hidden until a load starts.
  Ref<Object> _loadingScreen;
  Ref<Slider> _loadingBarFill;
  // Hidden when a load starts.
  std::vector<Ref<Object>> _disableObjects;
  // May be left empty.
  Ref<BannerAds> bannerAds;
  // Loads `sceneName` as soon as the scene starts.
  bool onStart = false;
  std::string sceneName;

 private:
  Sequence LoadAsync(std::string sceneString);
};

}  // namespace game
