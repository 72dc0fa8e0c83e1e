#pragma once

#include "game/Game.h"

namespace engine {
class PostProcessLayer;
class PostProcessVolume;
class Toggle;
}  // namespace engine

namespace game {

// Gives a scene the post-processing that was chosen in the menu, and lets the scene's own settings change
// that choice for the scenes that follow.
class CheckPostProcessAndroid final : public Component {
 public:
  void Start() override;

  // Bound to the scene's own toggle, if it has one.
  void Choose(bool e);

  Ref<PostProcessLayer> _postProcessLayer;
  Ref<PostProcessVolume> _postProcessVolume;
  // Optional: shows the choice in force when the scene starts.
  Ref<Toggle> _postProcessToggle;

 private:
  void Apply(bool e);
};

}  // namespace game
