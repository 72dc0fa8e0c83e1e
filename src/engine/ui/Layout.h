#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Control;
class Image;
class Label;
class Object;
class Scene;
class Stack;

// A box as it lies on the screen, perhaps scaled and rolled.
struct Frame {
  // From canvas units off the box's bottom left corner to screen pixels.
  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  // From screen pixels to fractions of the box.
  Vec2 Within(Vec2 pixels) const;
  bool Contains(Vec2 pixels) const;
  Vec2 Centre() const { return ToScreen(size / 2.0f); }
  // Half the width and height of the upright box round it, in pixels.
  Vec2 HalfSpan() const { return (glm::abs(right) * size.x + glm::abs(up) * size.y) / 2.0f; }

  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  // In canvas units.
  Vec2 size{0};
};

// One visible object of the interface, with those of its components that are switched on.
struct UiNode {
  Object* object = nullptr;
  Frame frame;
  float opacity = 1;
  Image* image = nullptr;
  Label* label = nullptr;
  Control* control = nullptr;
  // The control on this object or on its nearest ancestor that has one.
  Control* enclosing = nullptr;
  // Follows a point of the world, and so may well be partly off the screen.
  bool pinned = false;
};

// Where everything on a scene's canvas lies right now. It is worked out only when something asks, and is
// good until the end of the frame.
class Layout {
 public:
  explicit Layout(Scene& scene);

  // From the bottom up.
  const std::vector<UiNode>& Nodes() const { return _nodes; }
  const UiNode* Find(const Control& control) const;
  // The uppermost control or covering image at a screen point.
  const UiNode* HitTest(Vec2 pixels) const;
  // The middle of the node is on the screen, and nothing but its own children lies over it.
  bool IsInReach(const UiNode& node) const;

 private:
  void Visit(Object& object, const UiNode& parent, const Frame* slot);
  void VisitStack(const Stack& stack, const UiNode& parent);

  std::vector<UiNode> _nodes;
  Frame _screen;
};

}  // namespace engine
