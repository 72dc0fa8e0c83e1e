#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
}

namespace game {

// Tells whether something is on screen. Only its pivot counts, not its extent.
class ObjectInCameraView final : public Component {
 public:
  static bool IsVisible(const Camera& c, const Object& target);

  void Start() override;

  // Its own object is in the main camera's view.
  bool IsOwnerVisible() const { return cam && IsVisible(*cam, Owner()); }

  Ref<Camera> cam;
};

}  // namespace game
