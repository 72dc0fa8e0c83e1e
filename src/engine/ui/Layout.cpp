/*
 * Flattens the tree under the canvas into a list of nodes with their frames on the screen. Visit
 * places an object, records it if it has something to show or press, and goes on to its children.
 * Under a Stack, VisitStack hands the children slots from LineUp or Tile instead. Parents are
 * recorded before children, so the list runs from bottom to top, and HitTest searches it
 * backwards. The list is a snapshot: later changes to the scene need a new Layout.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"

namespace engine {
namespace {

Frame Part(const Frame& parent, Vec2 corner, Vec2 size) {
  return {parent.ToScreen(corner), parent.right, parent.up, size};
}

// The anchors span a share of the parent, and the size is added to that. In a parent 1000 wide,
// anchors 0.25 and 0.75 with size -20 give 500 - 20 = 480; with a central pivot at 500 the box
// starts at 260.
Frame Placed(const Frame& parent, const Rect& rect) {
  const Place& place = rect.place;
  const Vec2 span = parent.size * (place.anchorMax - place.anchorMin);
  const Vec2 size = glm::max(span + place.size, Vec2{0});
  const Vec2 pivot = parent.size * place.anchorMin + span * place.pivot + place.offset;
  Frame frame = Part(parent, pivot - size * place.pivot, size);
  // Slides the box until its pivot lies on the given screen point.
  if (rect.screenPoint) frame.origin += *rect.screenPoint - parent.ToScreen(pivot);
  return frame;
}

// The box after its object's own position, roll and scale.
Frame Moved(const Frame& frame, Vec2 pivot, const Transform& local) {
  if (local.position == Vec3{0} && local.rotation == kNoRotation && local.scale == Vec3{1}) return frame;
  const auto turned = [&](const Vec3& axis) {
    const Vec3 direction = local.rotation * (local.scale * axis);
    return frame.right * direction.x + frame.up * direction.y;
  };
  Frame moved{Vec2{0}, turned(kRight), turned(kUp), frame.size};
  // Turning and scaling must leave the pivot in place. The new frame still has its origin at zero,
  // so its ToScreen gives just the pivot's distance from the corner, which is taken off the
  // pivot's wanted position.
  moved.origin =
      frame.ToScreen(frame.size * pivot + Vec2{local.position}) - moved.ToScreen(frame.size * pivot);
  return moved;
}

// Members with no size along the stack share what the others leave. In 300 units with spacing 10
// and sizes 100, 0 and 0, the spare is 300 - 20 - 100 = 180, so each gets 90.
std::vector<Frame> LineUp(const Stack& stack, const Frame& box, std::vector<Vec2> sizes) {
  const int along = stack.direction == Stack::Direction::kDown ? 1 : 0;
  const int across = 1 - along;
  float spare = box.size[along] - stack.spacing * static_cast<float>(sizes.size() - 1);
  for (const Vec2& size : sizes) spare -= size[along];
  const auto stretching = std::ranges::count_if(sizes, [&](Vec2 size) { return size[along] <= 0; });

  // Stretching members use up the spare room, so the line starts at the edge. Otherwise alignment
  // shifts it; y runs up while the line runs down, so align.y of 1 means no gap at the top.
  float travelled = stretching > 0 ? 0 : spare * (along == 1 ? 1 - stack.align.y : stack.align.x);
  std::vector<Frame> slots;
  for (Vec2& size : sizes) {
    if (size[along] <= 0) size[along] = std::max(0.0f, spare / static_cast<float>(stretching));
    if (size[across] <= 0) size[across] = box.size[across];
    Vec2 corner = (box.size - size) * stack.align;
    // Downward travel is turned into a height from the bottom: in a box of 300, after 110, a
    // member 90 high starts at 100.
    corner[along] = along == 1 ? box.size.y - travelled - size.y : travelled;
    slots.push_back(Part(box, corner, size));
    travelled += size[along] + stack.spacing;
  }
  return slots;
}

// Gives each member the same cell, sized by the first member or, where that has no size, by an
// even split. Three columns with spacing 10 in a width of 320 get (320 + 10) / 3 - 10 = 100. The
// list must not be empty.
std::vector<Frame> Tile(const Stack& stack, const Frame& box, const std::vector<Vec2>& sizes) {
  const int count = static_cast<int>(sizes.size());
  const Vec2 cells{stack.columns, (count + stack.columns - 1) / stack.columns};
  const Vec2 even = (box.size + stack.spacing) / cells - stack.spacing;
  const Vec2 cell{sizes[0].x > 0 ? sizes[0].x : even.x, sizes[0].y > 0 ? sizes[0].y : even.y};
  const Vec2 pitch = cell + stack.spacing;
  const Vec2 corner = (box.size - (pitch * cells - stack.spacing)) * stack.align;
  std::vector<Frame> slots;
  for (int i = 0; i < count; ++i) {
    // Rows fill from the top but are counted from the bottom: with 3 columns and 3 rows, i = 4
    // lands in column 1, row 3 - 1 - 1 = 1.
    const Vec2 at{i % stack.columns, static_cast<int>(cells.y) - 1 - i / stack.columns};
    slots.push_back(Part(box, corner + pitch * at, cell));
  }
  return slots;
}

// A slider that is only a meter is no control here, so it can't be pressed or focused.
Control* AsControl(Component& component) {
  if (Slider* slider = As<Slider>(component)) return slider->isMeter ? nullptr : slider;
  return As<Control>(component);
}

}  // namespace

// Solves for the point as shares of the box's two sides, which also works when it is turned. In an
// upright box of 100 by 50, a point 25 across and 10 up gives 1250 / 5000 = 0.25 and 1000 / 5000 =
// 0.2. A box without area answers -1, which counts as outside.
Vec2 Frame::Within(Vec2 pixels) const {
  const Vec2 across = right * size.x, upward = up * size.y, point = pixels - origin;
  const float area = across.x * upward.y - across.y * upward.x;
  if (area == 0) return Vec2{-1};
  return Vec2{point.x * upward.y - point.y * upward.x, across.x * point.y - across.y * point.x} / area;
}

bool Frame::Contains(Vec2 pixels) const { return PointerEvent{.within = Within(pixels)}.IsInside(); }

Layout::Layout(Scene& scene) {
  const Canvas* canvas = scene.Find<Canvas>();
  if (!canvas || !canvas->IsEnabled()) return;
  const float scale = canvas->Scale();
  // The axes are the pixels to one canvas unit, so at scale 2 a screen of 2560 by 1440 is 1280 by
  // 720 units.
  _screen = {Vec2{0}, {scale, 0}, {0, scale}, scene.Use<Screen>().Size() / scale};
  Visit(canvas->Owner(), {.frame = _screen}, nullptr);
}

void Layout::Visit(Object& object, const UiNode& parent, const Frame* slot) {
  UiNode node{&object, parent.frame, parent.opacity};
  node.pinned = parent.pinned;
  const Stack* stack = nullptr;
  Vec2 pivot = anchor::kCentre;
  for (const auto& component : object.Components()) {
    // Tested before IsEnabled, so a Rect places its object even when switched off. A slot from a
    // stack replaces its own placement.
    if (const Rect* rect = As<Rect>(*component)) {
      node.frame = slot ? *slot : Placed(parent.frame, *rect);
      node.opacity *= rect->hidden ? 0 : rect->opacity;
      node.pinned |= rect->screenPoint.has_value();
      pivot = rect->place.pivot;
    } else if (!component->IsEnabled()) {
      continue;
    } else if (Image* image = As<Image>(*component)) {
      node.image = image;
    } else if (Label* label = As<Label>(*component)) {
      node.label = label;
    } else if (const Stack* found = As<Stack>(*component)) {
      stack = found;
    } else if (Control* control = AsControl(*component)) {
      node.control = control;
    }
  }
  // Drops the whole subtree, so what is hidden can be neither found nor hit.
  if (node.opacity <= 0) return;
  node.frame = Moved(node.frame, pivot, object.Local());
  node.enclosing = node.control ? node.control : parent.enclosing;
  // The list gets a copy. Children are handed the local node, since growing the list may move its
  // elements.
  if (node.image || node.label || node.control) _nodes.push_back(node);

  if (stack) return VisitStack(*stack, node);
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf()) Visit(*child, node, nullptr);
  }
}

void Layout::VisitStack(const Stack& stack, const UiNode& parent) {
  std::vector<Object*> members;
  std::vector<Vec2> sizes;
  for (Object* child : parent.object->Children()) {
    if (!child->IsActiveSelf()) continue;
    if (const Rect* rect = child->Get<Rect>()) {
      members.push_back(child);
      sizes.push_back(rect->place.size);
    } else {
      // A child without a Rect takes no slot and gets the stack's whole frame. It is visited at
      // once, so it lies under the members.
      Visit(*child, parent, nullptr);
    }
  }
  // Tile reads the first size, and LineUp counts the gaps as one less than the members.
  if (members.empty()) return;
  const std::vector<Frame> slots =
      stack.columns > 0 ? Tile(stack, parent.frame, sizes) : LineUp(stack, parent.frame, sizes);
  for (std::size_t i = 0; i < members.size(); ++i) Visit(*members[i], parent, &slots[i]);
}

// The pointer leads into this layout's own list and must not outlive it.
const UiNode* Layout::Find(const Control& control) const {
  const auto found = std::ranges::find(_nodes, &control, &UiNode::control);
  return found == _nodes.end() ? nullptr : &*found;
}

const UiNode* Layout::HitTest(Vec2 pixels) const {
  if (!_screen.Contains(pixels)) return nullptr;
  for (const UiNode& node : _nodes | std::views::reverse) {
    const bool blocks = node.control || (node.image && node.image->blocksPointer);
    if (blocks && node.frame.Contains(pixels)) return &node;
  }
  return nullptr;
}

bool Layout::IsInReach(const UiNode& node) const {
  const UiNode* hit = HitTest(node.frame.Centre());
  // A hit on something inside the node still counts as reaching it.
  return hit && hit->object->IsWithin(*node.object);
}

}  // namespace engine
