#pragma once

#include "game/Game.h"

namespace engine {
class PostProcessLayer;
class PostProcessVolume;
}  // namespace engine

namespace game {

// Gives a scene the post-processing that was chosen in the menu.
class CheckPostProcessAndroid final : public Component {
 public:
  void Start() override;

  Ref<PostProcessLayer> _postProcessLayer;
  Ref<PostProcessVolume> _postProcessVolume;
};

}  // namespace game
