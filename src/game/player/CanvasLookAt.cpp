/*
 * Projects the target's position plus a world-space offset through the main camera; with any piece
 * missing, the element stays put.
 */
#include "game/player/CanvasLookAt.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Rect.h"

namespace game {

void CanvasLookAt::LateUpdate() {
  auto* rect = Get<Rect>();
  const Camera* camera = Camera::Main(GetScene());
  if (!rect || !camera || !target) return;
  rect->MoveToScreenPoint(Vec2{camera->WorldToScreen(target->Position() + offset)});
}

}  // namespace game
