#include "engine/ui/Inspection.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

bool IsOnScreen(const Frame& frame, Vec2 screen, float margin) {
  const Vec2 beyond = glm::abs(frame.Centre() - screen / 2.0f) - screen / 2.0f + frame.HalfSpan() * margin;
  return beyond.x <= 1 && beyond.y <= 1;
}

void ReportText(const UiNode& node, Vec2 screen, UiReport& report) {
  const Label& label = *node.label;
  if (label.Text().empty() || label.style.color.w <= 0) return;
  const TextBlock& block = label.Arrange(node.frame.size);
  Frame ink = node.frame;
  ink.size = block.Extent();
  ink.origin = node.frame.ToScreen((node.frame.size - ink.size) * label.style.align);
  if (!IsOnScreen(ink, screen, -1)) return;
  report.texts.push_back(label.Text());
  if (!block.fits || (!node.pinned && !IsOnScreen(ink, screen, 1))) report.overflow.push_back(label.Text());
}

std::string FirstTextIn(const Layout& layout, const Control& control) {
  for (const UiNode& node : layout.Nodes()) {
    if (node.enclosing == &control && node.label && !node.label->Text().empty()) return node.label->Text();
  }
  return {};
}

}  // namespace

UiReport InspectUi(Scene& scene) {
  const Layout layout{scene};
  UiReport report;
  for (const UiNode& node : layout.Nodes()) {
    if (node.label) ReportText(node, scene.Use<Screen>().Size(), report);
    if (!node.control) continue;
    report.controls.push_back({.name = node.object->Name(),
                               .label = FirstTextIn(layout, *node.control),
                               .enabled = node.control->interactable,
                               .focused = scene.Use<Ui>().Selected() == node.control,
                               .navigable = node.control->navigable,
                               .point = node.frame.Centre(),
                               .covered = layout.HitTest(node.frame.Centre()) != &node});
  }
  return report;
}

}  // namespace engine
