#include "content/widgets/MakesWay.h"

#include <limits>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace content::ui {
namespace {

// Canvas units kept clear round the panel by the pieces of the display that stay beside it.
constexpr float kClearance = 8;

// The upright box round everything drawn of an object, in screen pixels.
struct Bounds {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return low.x > high.x; }
  void Take(const Frame& frame) {
    low = glm::min(low, frame.Centre() - frame.HalfSpan());
    high = glm::max(high, frame.Centre() + frame.HalfSpan());
  }
  bool Meets(const Bounds& other, float clearance) const {
    return glm::all(glm::lessThan(low - clearance, other.high)) &&
           glm::all(glm::lessThan(other.low - clearance, high));
  }
};

Bounds BoundsOf(const Layout& layout, const Object& object) {
  Bounds bounds;
  for (const UiNode& node : layout.Nodes()) {
    if (node.object->IsWithin(object)) bounds.Take(node.frame);
  }
  return bounds;
}

// Looks again each frame, after the game has moved and shown things, and before anything is drawn; a piece
// once put away stays away until the panel goes, so that none blinks as the panel turns.
class MakesWay final : public Component {
 public:
  void LateUpdate() override {
    if (!panel || !display) return;
    const Layout layout{GetScene()};
    const Bounds reach = BoundsOf(layout, *panel);
    if (reach.IsEmpty()) return;
    const Canvas* canvas = GetScene().Find<Canvas>();
    const float clearance = kClearance * (canvas ? canvas->Scale() : 1);
    for (Object* piece : display->Children()) {
      // What comes after the panel's own branch is drawn over it, and has no need to make way.
      if (Owner().IsWithin(*piece)) break;
      Rect* rect = piece->Get<Rect>();
      if (!rect || rect->hidden) continue;
      const Bounds drawn = BoundsOf(layout, *piece);
      if (drawn.IsEmpty() || !drawn.Meets(reach, clearance)) continue;
      rect->hidden = true;
      _hidden.emplace_back(*rect);
    }
  }

  void OnDisable() override {
    for (const Ref<Rect>& rect : _hidden) {
      if (rect) rect->hidden = false;
    }
    _hidden.clear();
  }

  Ref<Object> panel;
  Ref<Object> display;

 private:
  std::vector<Ref<Rect>> _hidden;
};

}  // namespace

void MakeWayFor(Object& root, Object& panel, Object& display) {
  auto& makesWay = root.Add<MakesWay>();
  makesWay.panel = panel;
  makesWay.display = display;
}

}  // namespace content::ui
