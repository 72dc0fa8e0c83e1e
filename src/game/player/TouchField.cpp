#include "game/player/TouchField.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerArea.h"

namespace game {

void TouchField::Awake() {
  auto& area = Require<PointerArea>();
  area.onDown = [self = Ref<TouchField>(this)](const PointerEvent& event) {
    if (!self) return;
    self->Pressed = true;
    self->PointerId = event.id;
    self->PointerOld = event.position;
  };
  area.onUp = [self = Ref<TouchField>(this)](const PointerEvent& /*event*/) {
    if (self) self->Pressed = false;
  };
}

// Follows the finger that pressed it, or the mouse when it was the mouse.
void TouchField::Update() {
  if (!Pressed) {
    TouchDist = Vec2{0};
    return;
  }
  const auto& input = Use<Input>();
  const Touch* finger = PointerId >= 0 ? input.FindTouch(PointerId) : nullptr;
  const Vec2 position = finger ? finger->position : input.MousePosition();
  TouchDist = position - PointerOld;
  PointerOld = position;
}

// A drag that is cut off by hiding the controls ends there; it must not turn the view when they come back.
void TouchField::OnDisable() {
  Pressed = false;
  TouchDist = Vec2{0};
}

}  // namespace game
