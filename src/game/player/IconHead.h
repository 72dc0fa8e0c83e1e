#pragma once

#include "game/player/PinnedWidget.h"

namespace game {

// An icon over a point of the world, shown while she is near its object, which needs an ObjectInCameraView.
class IconHead final : public Component {
 public:
  void Update() override;
  void OnDisable() override { _spriteObject.Remove(); }

  Ref<Object> _player;
  Template _spriteTemplate;
  // In world space.
  Vec3 _iconPosition{0, 1.5f, 0};

 private:
  PinnedWidget _spriteObject;
};

}  // namespace game
