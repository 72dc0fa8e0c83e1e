/*
 * Turns a frame's input into focus moves, presses and clicks on the live controls. Controls join
 * and leave the list as they are enabled and disabled, and one that is pressed carries its
 * pointer's id until the release. Update serves the pointers first, then typing, going back and
 * the focus, and holds input back from the game last. Layouts are built afresh for each of these
 * steps, because a click may have changed what is on the screen.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSounds.h"

namespace engine {
namespace {

constexpr float kStickStep = 0.55f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.11f;
// How much more a gap across the direction of a step counts than a gap along it.
constexpr float kSidewaysCost = 3;
// Among controls that lie in line, the one whose middle is nearest wins.
constexpr float kOffCentreCost = 0.05f;

void Play(Scene& scene, UiSound sound) {
  if (const auto& play = scene.Use<UiSounds>().play) play(sound);
}

// True when the key or button went down, which the game is then never told.
template <class Source>
bool Take(Input& input, Source source) {
  const bool down = input.Direct(source).down;
  if (down) input.Swallow(source);
  return down;
}

// The control that a step leads to. Past the top or the bottom it comes round from the other end.
Control* Neighbour(const Layout& layout, const std::vector<Control*>& reachable, const Frame& from,
                   glm::ivec2 step) {
  const int along = step.x != 0 ? 0 : 1;
  const int across = 1 - along;
  Control* best = nullptr;
  // Pairs compare their first half first, so a control ahead always beats one behind, whatever the
  // distances.
  std::pair<bool, float> bestCost{true, std::numeric_limits<float>::max()};
  for (Control* control : reachable) {
    const Frame& to = layout.Find(*control)->frame;
    const Vec2 offset = to.Centre() - from.Centre();
    const Vec2 gap = glm::abs(offset) - from.HalfSpan() - to.HalfSpan();
    // Passes over controls that overlap the focus by more than half of the smaller one along the
    // step, and with them the focus itself. For two controls 40 high, centres 10 apart give a gap
    // of -30, below -20, so a step up or down ignores the other; centres 30 apart give -10, and it
    // counts.
    const bool liesBeside = gap[along] < -std::min(from.HalfSpan()[along], to.HalfSpan()[along]);
    const bool behind = offset[along] * static_cast<float>(step[along]) < 0;
    // Only steps up and down come round. Behind the focus the gap counts negatively, so the
    // farthest control is the cheapest: at gaps of 10 and 200 the costs are -10 and -200, and the
    // second wins.
    if (liesBeside || (behind && along == 0)) continue;
    // One that reaches back past the focus's edge is no nearer for it than one that starts at the edge:
    // else a wide button below would win a step sideways over a tile standing right beside.
    const std::pair cost{behind, (behind ? -gap[along] : std::max(gap[along], 0.0f)) +
                                     kSidewaysCost * std::max(gap[across], 0.0f) +
                                     kOffCentreCost * std::abs(offset[across])};
    if (cost < bestCost) std::tie(best, bestCost) = std::pair{control, cost};
  }
  return best;
}

}  // namespace

void Control::OnEnable() { Use<Ui>().Add(*this); }

void Control::OnDisable() { Use<Ui>().Remove(*this); }

void Ui::Add(Control& control) { _live.push_back(&control); }

// The pointer is taken off before the control hears of the release, and the position of -1 is the
// one Drag gives for a control that has left the layout. No click follows from here.
void Ui::Remove(Control& control) {
  std::erase(_live, &control);
  std::erase(_covered, Ref<Control>{control});
  if (Selected() == &control) _selected = nullptr;
  if (const auto pointer = std::exchange(control._pointer, std::nullopt)) {
    control.OnPointerUp({.id = *pointer, .within = Vec2{-1}});
  }
}

// Moving the focus off a text field ends its editing; selecting the same field again leaves the
// editing alone.
void Ui::Select(Control* control) {
  TextField* field = _selected ? As<TextField>(*_selected) : nullptr;
  if (field && field != control) field->EndEditing();
  _selected = control;
}

Control* Ui::Selected() const { return _selected.Get(); }

Control* Ui::Hovered() const { return _hovered.Get(); }

bool Ui::Blocks(Vec2 pixels) const { return Layout{GetScene()}.HitTest(pixels) != nullptr; }

void Ui::Update() {
  if (_live.empty()) {
    // With nothing live, the next control to come into reach counts as a panel that has just come
    // up.
    _hadControlsInReach = false;
    return;
  }
  auto& input = GetScene().Use<Input>();
  _steering = input.LastDevice() == Device::kController || input.LastDevice() == Device::kKeyboard;
  const bool pointed =
      input.MouseDelta() != Vec2{0} || input.Direct(MouseButton::kLeft).down || !input.Touches().empty();
  if (pointed || input.LastDevice() == Device::kTouch) _placedUnasked = false;
  UpdatePointers(input);
  // While a field is being edited it gets the keys alone: Escape does not go back, and the arrows
  // do not move the focus.
  if (UpdateTyping(input)) return;
  GoBack(input);
  UpdateFocus(input);
  if (_holdsInput && _holdsInput->IsActive()) HoldInput(input);
}

void Ui::HoldInput(Input& input) {
  input.SwallowAll();
  input.SwallowWheel();
  // A click on one of the panel's own controls stays with it until the button comes up, so that it lands;
  // any other press is gone.
  if (std::ranges::find(_live, kMousePointer, &Control::_pointer) != _live.end()) return;
  input.Swallow(MouseButton::kLeft);
  input.Swallow(MouseButton::kRight);
}

void Ui::HoldInputWhileShown(Object& panel) { _holdsInput = panel; }

void Ui::UpdatePointers(const Input& input) {
  for (const Touch& touch : input.Touches()) {
    if (touch.began) Press(touch.id, touch.position);
    if (!touch.began) Drag(touch.id, touch.position, touch.ended);
  }

  const ButtonState button = input.Direct(MouseButton::kLeft);
  const bool free = !GetScene().Use<Application>().IsCursorLocked();
  // The old press ends before a new one begins, and a fresh `down` counts as a release, for a
  // button that came up and went down again within a frame. Were Press called first, this line
  // would release the new press at once.
  Drag(kMousePointer, input.MousePosition(), !button.held || button.down);
  if (free && button.down) Press(kMousePointer, input.MousePosition());

  if (!free || input.LastDevice() != Device::kMouse) {
    _hovered = nullptr;
  } else if (input.MouseDelta() != Vec2{0} || button.up) {
    // Hover is looked up again only when the mouse moves or the button comes up; a control that
    // slides under a resting mouse is not picked up.
    const Layout layout{GetScene()};
    const UiNode* hit = layout.HitTest(input.MousePosition());
    Control* under = hit && hit->control && hit->control->interactable ? hit->control : nullptr;
    if (under && under != Hovered() && under->navigable && !button.up) Play(GetScene(), UiSound::kMove);
    _hovered = under;
  }
}

void Ui::Press(int pointer, Vec2 position) {
  const Layout layout{GetScene()};
  const UiNode* hit = layout.HitTest(position);
  Control* control = hit && hit->control && hit->control->interactable ? hit->control : nullptr;
  // A press beside the controls, or on one that is not navigable, clears the focus; UpdateFocus
  // then places it anew in the same frame.
  Select(control && control->navigable ? control : nullptr);
  // A second finger may move the focus to a held control, but does not take the hold over from the
  // first.
  if (!control || control->IsHeld()) return;
  control->_pointer = pointer;
  control->OnPointerDown({pointer, position, hit->frame.Within(position)});
}

void Ui::Drag(int pointer, Vec2 position, bool released) {
  const auto held = std::ranges::find(_live, pointer, &Control::_pointer);
  if (held == _live.end()) return;
  Control& control = **held;
  const Layout layout{GetScene()};
  const UiNode* node = layout.Find(control);
  // A control that has dropped out of the layout is let go even though its pointer is still down,
  // and as the position lies outside, that is no click.
  const PointerEvent event{pointer, position, node ? node->frame.Within(position) : Vec2{-1}};
  if (!released && node) return control.OnPointerDrag(event);
  control._pointer.reset();
  control.OnPointerUp(event);
  // Asked after OnPointerUp, which may itself have disabled or hidden the control.
  if (event.IsInside() && control.interactable && control.IsLive()) Click(control);
}

void Ui::Click(Control& control) {
  if (control.navigable) Play(GetScene(), control.isBack ? UiSound::kBack : UiSound::kClick);
  control.OnClick();
}

bool Ui::UpdateTyping(Input& input) {
  TextField* field = _selected ? As<TextField>(*_selected) : nullptr;
  if (!field || !field->IsEditing()) return false;
  field->Edit(input);
  input.SwallowAll();
  return true;
}

void Ui::GoBack(Input& input) {
  if (!input.Direct(Key::kEscape).down && !input.Direct(PadButton::kB).down) return;
  const Layout layout{GetScene()};
  // Goes from the last node to the first. UiRenderer draws them in forward order, so the back
  // control drawn on top answers. If none is in reach, the keys are not swallowed and the game
  // still gets them.
  for (const UiNode& node : layout.Nodes() | std::views::reverse) {
    if (!node.control || !node.control->isBack || !node.control->interactable || !layout.IsInReach(node))
      continue;
    Take(input, Key::kEscape);
    Take(input, PadButton::kB);
    return Click(*node.control);
  }
}

void Ui::UpdateFocus(Input& input) {
  // Read before the early return, so that the repeat timer keeps running while nothing can take
  // the focus. A direction held since then is no fresh step once a navigable control appears.
  const glm::ivec2 step = ReadStep(input);
  if (std::ranges::none_of(_live, &Control::navigable)) {
    _hadControlsInReach = false;
    return;
  }
  const Layout layout{GetScene()};
  std::vector<Control*> reachable;
  for (const UiNode& node : layout.Nodes()) {
    Control* control = node.control;
    if (control && control->navigable && control->interactable && layout.IsInReach(node)) {
      reachable.push_back(control);
    }
  }
  const bool cameUp = !_hadControlsInReach && !reachable.empty();
  _hadControlsInReach = !reachable.empty();
  KeepFocusInReach(reachable);
  if (cameUp && _selected && input.LastDevice() != Device::kTouch) _placedUnasked = true;
  if (!_selected) return;

  if (Take(input, PadButton::kA) || Take(input, Key::kReturn) || Take(input, Key::kSpace)) {
    Click(*_selected);
  } else if (step != glm::ivec2{0}) {
    Step(layout, reachable, step);
  }
}

void Ui::KeepFocusInReach(const std::vector<Control*>& reachable) {
  const auto inReach = [&](const Ref<Control>& control) {
    return std::ranges::count(reachable, control.Get()) > 0;
  };
  if (inReach(_selected)) return;
  if (_selected && _selected->IsLive()) _covered.push_back(_selected);
  // The list runs from the oldest to the newest. If A was covered by a panel with B, and B by
  // another, it holds A, B: closing the upper panel gives the focus to B and leaves A waiting,
  // while closing both finds A first and forgets B too.
  const auto uncovered = std::ranges::find_if(_covered, inReach);
  if (uncovered == _covered.end()) return Select(reachable.empty() ? nullptr : reachable.front());
  Select(uncovered->Get());
  _covered.erase(uncovered, _covered.end());
}

void Ui::Step(const Layout& layout, const std::vector<Control*>& reachable, glm::ivec2 step) {
  // The control may use the step up itself; only if it declines does the focus move on. The layout
  // is sure to hold the focus here, because KeepFocusInReach has just checked it against the same
  // nodes.
  if (!_selected->OnStep(step.x, step.y)) {
    Control* next = Neighbour(layout, reachable, layout.Find(*_selected)->frame, step);
    if (!next) return;
    Select(next);
  }
  Play(GetScene(), UiSound::kMove);
}

glm::ivec2 Ui::ReadStep(const Input& input) {
  // What walks her leaves the focus where it is while she walks.
  const bool byMovement = _movementSteersFocus;
  const Vec2 stick = byMovement ? input.StickPosition(Stick::kLeft) : Vec2{0};
  bool pressed = false;
  const auto held = [&](Key key, PadButton button, float tilt) -> int {
    pressed |= (byMovement && input.Direct(key).down) || input.Direct(button).down;
    // Opposite directions held together cancel out to 0 in the subtraction below.
    return (byMovement && input.Direct(key).held) || input.Direct(button).held || tilt > kStickStep;
  };
  glm::ivec2 step{
      held(Key::kRight, PadButton::kDpadRight, stick.x) - held(Key::kLeft, PadButton::kDpadLeft, -stick.x),
      held(Key::kUp, PadButton::kDpadUp, stick.y) - held(Key::kDown, PadButton::kDpadDown, -stick.y)};
  // On a diagonal, up and down win.
  if (step.y != 0) step.x = 0;

  // A fresh step acts at once, a held one again after 0.4 seconds and then every 0.11. `pressed`
  // also catches a key tapped again so quickly that the held direction never seemed to change.
  const bool fresh = std::exchange(_heldStep, step) != step || pressed;
  _repeatIn -= GetScene().Use<Time>().RealDelta();
  if (!fresh && _repeatIn > 0) return glm::ivec2{0};
  _repeatIn = fresh ? kFirstRepeatSeconds : kRepeatSeconds;
  return step;
}

}  // namespace engine
