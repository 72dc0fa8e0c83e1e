/*
 * Builds a Layout of the scene as it stands and reads off what is visible, pressable, cut off or
 * hidden. InspectUi walks the nodes once for texts and controls, then ReportCovered compares each
 * shown text with the nodes drawn after it. Both measure a label by InkOf, the area of its
 * letters, so empty space in its box counts for nothing. The nodes are in drawing order, on which
 * the search for covers depends.
 */
#include "engine/ui/Inspection.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// What is drawn at less than this is see-through enough to read a text under it, as a dimming shade is.
constexpr float kHidingOpacity = 0.5f;
// Pixels by which two boxes may touch, or meet at a rounded edge, without one hiding the other.
constexpr float kTouching = 1;

ScreenBox BoxOf(const Frame& frame) {
  return {frame.Centre() - frame.HalfSpan(), frame.Centre() + frame.HalfSpan()};
}

// A margin of 1 asks whether the whole frame is on the screen, -1 whether any of it is, with a
// pixel to spare. On a 1280 wide screen, a centre at 1200 with a half span of 100 gives 560 - 640
// + 100 = 20, so not the whole, but 560 - 640 - 100 = -180, so a part.
bool IsOnScreen(const Frame& frame, Vec2 screen, float margin) {
  const Vec2 beyond = glm::abs(frame.Centre() - screen / 2.0f) - screen / 2.0f + frame.HalfSpan() * margin;
  return beyond.x <= 1 && beyond.y <= 1;
}

// Where the letters of a label lie: its lines, not the whole of its box.
Frame InkOf(const UiNode& node) {
  const Label& label = *node.label;
  const TextBlock& block = label.Arrange(node.frame.size);
  Frame ink = node.frame;
  ink.size = block.Extent();
  ink.origin = node.frame.ToScreen((node.frame.size - ink.size) * label.style.align);
  return ink;
}

bool IsShown(const Label& label) { return !label.Text().empty() && label.style.color.w > 0; }

void ReportText(const UiNode& node, Vec2 screen, UiReport& report) {
  const Label& label = *node.label;
  if (!IsShown(label)) return;
  const TextBlock& block = label.Arrange(node.frame.size);
  const Frame ink = InkOf(node);
  if (!IsOnScreen(ink, screen, -1)) return;
  report.texts.push_back(label.Text());
  // A text pinned to a world point may run over the screen's edge as that point moves, so only its
  // fit in the box counts.
  if (!block.fits || (!node.pinned && !IsOnScreen(ink, screen, 1))) report.overflow.push_back(label.Text());
}

// Takes the first text in drawing order. A control nested in this one encloses its own texts, so
// they are not taken for this one's.
std::string FirstTextIn(const Layout& layout, const Control& control) {
  for (const UiNode& node : layout.Nodes()) {
    if (node.enclosing == &control && node.label && !node.label->Text().empty()) return node.label->Text();
  }
  return {};
}

// The canvas itself is left out of the path. With a null canvas the path starts at the root.
std::string PathOf(const Object& object, const Object* canvas) {
  std::string path = object.Name();
  for (const Object* up = object.Parent(); up && up != canvas; up = up->Parent())
    path = up->Name() + "/" + path;
  return path;
}

// Each text that a node drawn after it, and not its own part, lies over.
void ReportCovered(const Layout& layout, const Object* canvas, Vec2 screen, UiReport& report) {
  const std::vector<UiNode>& nodes = layout.Nodes();
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    const UiNode& text = nodes[index];
    if (!text.label || !IsShown(*text.label)) continue;
    const Frame ink = InkOf(text);
    if (!IsOnScreen(ink, screen, -1)) continue;
    const ScreenBox letters = BoxOf(ink);
    for (std::size_t above = index + 1; above < nodes.size(); ++above) {
      const UiNode& over = nodes[above];
      // Objects below the label's own are part of it and hide nothing.
      if (over.object->IsWithin(*text.object)) continue;
      const std::optional<ScreenBox> hiding = CoverOf(over, screen);
      if (!hiding || !hiding->Meets(letters)) continue;
      report.covered.push_back({text.label->Text(), PathOf(*over.object, canvas)});
      // One entry per text is enough, naming the lowest node that covers it.
      break;
    }
  }
}

}  // namespace

// Boxes must overlap by more than a pixel on both axes: 0 to 100 and 99 to 150 do not meet, since
// 99 + 1 is not below 100, while 98 to 150 does.
bool ScreenBox::Meets(const ScreenBox& other) const {
  return glm::all(glm::lessThan(low + kTouching, other.high)) &&
         glm::all(glm::lessThan(other.low + kTouching, high));
}

std::optional<ScreenBox> CoverOf(const UiNode& node, Vec2 screen) {
  // A readable label answers with its letters alone, even if the node also has an image. A faint
  // or empty one falls through to the image.
  if (node.label && IsShown(*node.label) && node.label->style.color.w * node.opacity >= kHidingOpacity) {
    return BoxOf(InkOf(node));
  }
  if (!node.image) return std::nullopt;
  const ScreenBox box = BoxOf(node.frame);
  if (glm::all(glm::lessThanEqual(box.low, Vec2{kTouching})) &&
      glm::all(glm::greaterThanEqual(box.high, screen - kTouching))) {
    return std::nullopt;
  }
  const Image& image = *node.image;
  // Of a shaded fill the more opaque end counts, and a sprite counts as solid. The tint and the
  // inherited opacity then weaken either: 0.8 * 0.7 * 0.8 = 0.448 is under the limit and hides
  // nothing.
  const float fill = std::max(image.shape.fill.w, image.shape.fillBottom ? image.shape.fillBottom->w : 0.0f);
  const float picture = image.sprite ? 1.0f : 0.0f;
  if (std::max(fill, picture) * image.color.w * node.opacity < kHidingOpacity) return std::nullopt;
  return box;
}

UiReport InspectUi(Scene& scene) {
  const Layout layout{scene};
  const Vec2 screen = scene.Use<Screen>().Size();
  UiReport report;
  for (const UiNode& node : layout.Nodes()) {
    if (node.label) ReportText(node, screen, report);
    if (!node.control) continue;
    // The hit must be this very node, so a nested control over the centre counts as covering it.
    // Off the screen the hit is null, which also reads as covered.
    report.controls.push_back({.name = node.object->Name(),
                               .label = FirstTextIn(layout, *node.control),
                               .enabled = node.control->interactable,
                               .focused = scene.Use<Ui>().Selected() == node.control,
                               .navigable = node.control->navigable,
                               .point = node.frame.Centre(),
                               .covered = layout.HitTest(node.frame.Centre()) != &node});
  }
  const Canvas* canvas = scene.Find<Canvas>();
  ReportCovered(layout, canvas ? &canvas->Owner() : nullptr, screen, report);
  return report;
}

}  // namespace engine
