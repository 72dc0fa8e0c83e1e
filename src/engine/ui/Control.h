#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr int kMousePointer = -1;

struct PointerEvent {
  // The finger's id, or kMousePointer.
  int id = kMousePointer;
  // Screen pixels from the bottom left.
  Vec2 position{0};
  // The same point as fractions of the control's box; beyond 0..1 outside it.
  Vec2 within{0};

  bool IsInside() const { return within.x >= 0 && within.x <= 1 && within.y >= 0 && within.y <= 1; }
};

// Something in the object's box that the player can press. The pointer that goes down on a control belongs
// to it until it comes up. The scene's Ui makes the calls below.
class Control : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  // Also when the control is switched off while it is held.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Pressed and released with a pointer, or confirmed while focused.
  virtual void OnClick() {}
  // A step on the pad or the arrow keys, y up, while focused. True when used; otherwise the focus moves.
  virtual bool OnStep(int /*x*/, int /*y*/) { return false; }

  bool IsHeld() const { return _pointer.has_value(); }

  // When false it is drawn faded and answers to nothing.
  bool interactable = true;
  // Takes part in controller and keyboard navigation. Off for what stays on screen during play.
  bool navigable = true;
  // Escape and the controller's B click it as well, when it is the uppermost such control in reach.
  bool isBack = false;

 private:
  friend class Ui;

  std::optional<int> _pointer;
};

}  // namespace engine
