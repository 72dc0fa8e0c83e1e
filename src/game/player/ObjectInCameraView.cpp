#include "game/player/ObjectInCameraView.h"

#include "engine/camera/Camera.h"

namespace game {

// Inside the view volume means between the near and far planes and within the picture's edges; a point that
// lies exactly on an edge still counts.
bool ObjectInCameraView::IsVisible(const Camera& c, const Object& target) {
  const Vec3 viewport = c.WorldToViewport(target.Position());
  const bool ahead = viewport.z >= c.nearClip && viewport.z <= c.farClip;
  const bool across = viewport.x >= 0 && viewport.x <= 1;
  const bool upDown = viewport.y >= 0 && viewport.y <= 1;
  return ahead && across && upDown;
}

void ObjectInCameraView::Start() { cam = Camera::Main(GetScene()); }

}  // namespace game
