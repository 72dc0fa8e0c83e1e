/*
 * Draws a scene's interface in the order of its layout nodes, so later nodes cover earlier ones.
 * For each node come the image's shape, its sprite, the label and then the ring, all faded by the
 * node's opacity. Ui decides which control has the focus or the pointer; this only reads it.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{0.92f, 0.9f, 0.92f, 0.45f};
constexpr Color kPressedTint{0.9f, 0.78f, 0.86f, 1};
constexpr float kFocusRingWidth = 5;
constexpr float kHoverRingWidth = 2.5f;

// Being held outranks being disabled. Opacity scales alpha alone: a disabled control at opacity
// 0.5 gets 0.45 * 0.5 = 0.225.
Color TintOf(const UiNode& node) {
  Color tint = kWhite;
  if (node.enclosing && !node.enclosing->interactable) tint = kDisabledTint;
  if (node.enclosing && node.enclosing->IsHeld()) tint = kPressedTint;
  return {Vec3{tint}, tint.w * node.opacity};
}

// A control with both focus and hover gets the wider focus ring only.
float RingWidth(const Ui& ui, const Control& control) {
  if (ui.ShowsFocus() && ui.Selected() == &control) return kFocusRingWidth;
  return ui.Hovered() == &control && control.navigable ? kHoverRingWidth : 0;
}

void DrawRing(Painter& painter, const UiNode& node, float width, const Color& color) {
  Frame ring = node.frame;
  // The frame grows on each side by one less than the ring's width: at width 5, a frame of 100 by
  // 40 becomes 108 by 48.
  ring.origin = ring.ToScreen(Vec2{-width + 1});
  ring.size += 2 * (width - 1);
  const float radius = (node.image ? node.image->shape.radius : 0) + width;
  painter.DrawShape(ring, {.radius = radius, .outline = color, .outlineWidth = width},
                    {1, 1, 1, node.opacity});
}

}  // namespace

UiRenderer::UiRenderer(Engine& engine) : Service(engine) {}

// Defined here because the header only declares Painter, and unique_ptr needs the whole type to
// delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(Scene& scene) {
  const Layout layout{scene};
  if (layout.Nodes().empty()) return;
  if (!_painter) _painter = std::make_unique<Painter>(scene.Use<Renderer>());
  // Dereferenced without a check, so a layout with nodes must come from a scene that has a Canvas.
  const Canvas& canvas = *scene.Find<Canvas>();

  _painter->Begin(scene.Use<Screen>().Size(), canvas.Scale());
  for (const UiNode& node : layout.Nodes()) {
    const Color tint = TintOf(node);
    // An image with zero alpha skips its sprite too, but the node's label and ring are still
    // drawn.
    if (const Image* image = node.image; image && image->color.w > 0) {
      _painter->DrawShape(node.frame, image->shape, image->color * tint);
      if (image->sprite) {
        _painter->DrawSprite(node.frame, image->sprite, image->stretch, image->color * tint, image->greyed);
      }
    }
    if (node.label) _painter->DrawText(node.frame, *node.label, tint);
    if (const float width = node.control ? RingWidth(scene.Use<Ui>(), *node.control) : 0; width > 0) {
      DrawRing(*_painter, node, width, canvas.focusColor);
    }
  }
  _painter->End();
}

}  // namespace engine
