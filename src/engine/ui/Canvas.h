#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a scene's interface. What lies below it is drawn in tree order, later objects on top.
// Sizes are in canvas units: the canvas is scaled so that the reference size just fits the screen, and a
// wider or taller screen gives it more room.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  // Screen pixels to one canvas unit.
  float Scale() const;
  // Child 0, which takes whatever is pinned to the world, under the rest of the interface.
  Object& Container() const;

  // The ring round the control that has the focus, or lies under the mouse.
  Color focusColor = kWhite;
};

}  // namespace engine
