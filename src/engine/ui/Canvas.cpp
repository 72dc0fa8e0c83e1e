/*
 * Fits the reference size by the tighter axis: 2560 by 1080 gives min(2, 1.5), so 1.5.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace engine {

float Canvas::Scale() const {
  const Vec2 fit = glm::max(Use<Screen>().Size(), Vec2{1}) / kReferenceSize;
  return glm::min(fit.x, fit.y);
}

Object& Canvas::Container() const { return Owner().Child(0); }

}  // namespace engine
