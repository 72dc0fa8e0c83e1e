#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class Control;
class Input;
class Layout;
class Object;

// Hands a scene's controls what the player does with mouse, fingers, keys and controller.
//
// The focus looks after itself: it starts on the first control in reach, skips what is covered, and moves
// with the pad, the left stick and the arrow keys (the pad alone, while the game walks with the others). A,
// Return and Space confirm; B and Escape go back.
// Presses used here are hidden from the game.
class Ui final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;

  // Once a frame, before the scene's own calls.
  void Update();

  // Null clears the focus.
  void Select(Control* control);
  Control* Selected() const;
  Control* Hovered() const;
  // The focus is drawn for a player who steers it, and on a panel that comes up by itself (a choice at the
  // end of a scene) until the pointer moves, so that nobody is left to guess which button is about to act.
  bool ShowsFocus() const { return _steering || _placedUnasked; }
  // Off while the game walks the player with the left stick and the arrow keys over controls that stay up,
  // so that walking keeps the focus where it is: then only the pad's cross steers it.
  void LetMovementSteerFocus(bool steers) { _movementSteersFocus = steers; }
  // Whether a control or a panel lies at a screen point.
  bool Blocks(Vec2 pixels) const;
  // While it is up, a panel that covers the game keeps the keys, buttons, mouse and wheel to itself: only
  // the controls on it answer them, and the game behind reads them as untouched.
  void HoldInputWhileShown(Object& panel);

 private:
  friend class Control;

  void Add(Control& control);
  void Remove(Control& control);

  void UpdatePointers(const Input& input);
  void Press(int pointer, Vec2 position);
  void Drag(int pointer, Vec2 position, bool released);
  bool UpdateTyping(Input& input);
  void UpdateFocus(Input& input);
  void GoBack(Input& input);
  void HoldInput(Input& input);
  void Step(const Layout& layout, const std::vector<Control*>& reachable, glm::ivec2 step);
  void KeepFocusInReach(const std::vector<Control*>& reachable);
  glm::ivec2 ReadStep(const Input& input);
  void Click(Control& control);

  std::vector<Control*> _live;
  Ref<Control> _selected;
  Ref<Control> _hovered;
  // Had the focus until something covered it, and gets it back afterwards.
  std::vector<Ref<Control>> _covered;
  Ref<Object> _holdsInput;
  bool _movementSteersFocus = true;
  // The last device used was the keyboard or a controller.
  bool _steering = false;
  // The focus went to a panel that came up where no control had been in reach, and nothing has pointed since.
  bool _placedUnasked = false;
  bool _hadControlsInReach = false;
  glm::ivec2 _heldStep{0};
  float _repeatIn = 0;
};

}  // namespace engine
