#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Lines up the active children that have a Rect, each at its own size. Children of size 0 along the line
// share what is left over; those of size 0 across it take the whole breadth.
class Stack final : public Component {
 public:
  enum class Direction { kDown, kRight };

  Direction direction = Direction::kDown;
  float spacing = 12;
  // The point of the box toward which the children gather.
  Vec2 align{0.5f};
  // Above 0, the children go rightward in rows of this many, in cells the size of the first.
  int columns = 0;
};

}  // namespace engine
