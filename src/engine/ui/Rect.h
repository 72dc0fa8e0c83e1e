#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Points of a box, as fractions of it from the bottom left.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Where a box lies in its parent, in canvas units with y up. The default fills the parent.
struct Place {
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  // The point of the box that `offset` places, and that it scales and rolls about.
  Vec2 pivot = anchor::kCentre;
  Vec2 offset{0};
  // Added to the span between the anchors.
  Vec2 size{0};
};

// A box whose own `point` lies at `offset` from the same point of its parent.
constexpr Place At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
// A centred box; in a Stack, a box of that size, where 0 means all the room there is.
constexpr Place Sized(float width, float height) { return At(anchor::kCentre, {0, 0}, {width, height}); }
// The parent's box less its margins.
constexpr Place Inset(float left, float top, float right, float bottom) {
  return {.offset = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

// An object's box on the canvas; an object without one shares its parent's. The object's local position (in
// canvas units), scale and roll apply on top, so an animator can move it.
class Rect final : public Component {
 public:
  explicit Rect(const Place& where = {}) : place(where) {}

  // Pins the pivot to a point in screen pixels, whatever the anchors say.
  void MoveToScreenPoint(Vec2 pixels) { screenPoint = pixels; }

  Place place;
  std::optional<Vec2> screenPoint;
  // Fades this object and everything below it.
  float opacity = 1;
  // Neither drawn nor pressed, with everything below it, while its object goes on as before: for a piece of
  // the display that makes way for a panel for a while.
  bool hidden = false;
};

}  // namespace engine
