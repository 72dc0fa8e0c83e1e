#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A rounded box. Lengths are in canvas units.
struct Shape {
  Color fill{0};
  // When set, the fill shades from `fill` at the top to this at the bottom.
  std::optional<Color> fillBottom;
  float radius = 0;
  Color outline{0};
  float outlineWidth = 0;
  // How far a soft shadow reaches.
  float shadow = 0;
};

// Draws a shape over the object's box, then a sprite in it.
class Image final : public Component {
 public:
  Shape shape;
  Sprite sprite;
  // Tints the shape and the sprite.
  Color color = kWhite;
  // The sprite fills the box instead of keeping its proportions.
  bool stretch = false;
  // The sprite is drawn in greys, for something that is not had yet.
  bool greyed = false;
  // Controls that lie under it can be neither pressed nor focused.
  bool blocksPointer = false;
};

}  // namespace engine
