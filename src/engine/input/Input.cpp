/*
 * Collects device events between frames and turns them into the state that the game reads until
 * the next one. The handlers feed switches, a pending motion and a list of fingers, and BeginFrame
 * publishes these together, so it has to run once a frame, ahead of the reads. Named buttons are
 * looked up in the map on each read and lead to the same switches as the keys and pad buttons
 * themselves. The virtual reads lay on-screen switches over the direct ones.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kAxisPerWheelNotch = 0.25f;

// Two controls that stand for one button.
ButtonState Either(const ButtonState& a, const ButtonState& b) {
  const bool held = a.held || b.held;
  // Letting go of one while the other is still held is no release: `up` waits until the second
  // comes up too.
  return {.held = held, .down = a.down || b.down, .up = (a.up || b.up) && !held};
}

}  // namespace

void Input::Switch::Set(bool held) {
  // Remembered apart from nowHeld, so a release before the next BeginFrame can't erase the press.
  // A repeated event for a key already held adds no new press.
  if (held && !nowHeld) pressedSinceFrame = true;
  nowHeld = held;
}

void Input::Switch::BeginFrame() {
  const bool wasHeld = state.held;
  state.down = std::exchange(pressedSinceFrame, false);
  // A tap that went down and up between two frames reads as down and held now, and as up in the
  // next frame.
  state.held = nowHeld || state.down;
  state.up = wasHeld && !state.held;
  // A swallowed press hides its own release as well, since only a new press lifts the mark.
  if (state.down) swallowed = false;
}

void Input::SetMap(InputMap map) {
  _map = std::move(map);
  // Shares its indices with _map.buttons, so a new map needs a fresh set; on-screen buttons still
  // held are dropped without an `up`.
  _virtualButtons.assign(_map.buttons.size(), {});
}

std::size_t Input::ButtonIndex(std::string_view name) const {
  const auto found = std::ranges::find(_map.buttons, name, &ButtonBinding::name);
  if (found == _map.buttons.end()) Fail("No input button is named " + std::string(name));
  return found - _map.buttons.begin();
}

const AxisBinding& Input::FindAxis(std::string_view name) const {
  const auto found = std::ranges::find(_map.axes, name, &AxisBinding::name);
  if (found == _map.axes.end()) Fail("No input axis is named " + std::string(name));
  return *found;
}

ButtonState Input::Direct(std::string_view button) const {
  const ButtonBinding& binding = _map.buttons[ButtonIndex(button)];
  return Either(binding.key ? Direct(*binding.key) : ButtonState{},
                binding.pad ? Direct(*binding.pad) : ButtonState{});
}

ButtonState Input::Virtual(std::string_view button) const {
  return Either(Direct(button), _virtualButtons[ButtonIndex(button)].Read());
}

ButtonState Input::Virtual(Key key) const {
  ButtonState state = Either(Direct(key), _virtualKeys[Index(key)].Read());
  // Read through Direct, so a swallowed pad button is hidden from its key too.
  for (const KeyStandIn& standIn : _map.standIns) {
    if (standIn.key == key) state = Either(state, Direct(standIn.pad));
  }
  return state;
}

float Input::Axis(std::string_view axis) const {
  const AxisBinding& binding = FindAxis(axis);
  const auto isHeld = [this](Key key) { return Direct(key).held; };
  const int keys =
      std::ranges::any_of(binding.positive, isHeld) - std::ranges::any_of(binding.negative, isHeld);
  // Keys win over the analog control; opposite keys cancel to 0, which lets the analog value
  // through.
  return keys != 0 ? static_cast<float>(keys) : ReadAnalog(binding.analog);
}

bool Input::IsMouseAxis(std::string_view axis) const {
  const Analog analog = FindAxis(axis).analog;
  return analog == Analog::kMouseX || analog == Analog::kMouseY;
}

float Input::ReadAnalog(Analog analog) const {
  const auto rocker = [this](PadButton negative, PadButton positive) {
    return static_cast<float>(Direct(positive).held - Direct(negative).held);
  };
  switch (analog) {
    case Analog::kNone:
      return 0;
    case Analog::kLeftStickX:
      return StickPosition(Stick::kLeft).x;
    case Analog::kLeftStickY:
      return StickPosition(Stick::kLeft).y;
    case Analog::kRightStickX:
      return StickPosition(Stick::kRight).x;
    case Analog::kRightStickY:
      return StickPosition(Stick::kRight).y;
    case Analog::kDpadX:
      return rocker(PadButton::kDpadLeft, PadButton::kDpadRight);
    case Analog::kDpadY:
      return rocker(PadButton::kDpadDown, PadButton::kDpadUp);
    case Analog::kMouseX:
      return _motion.mouse.x;
    case Analog::kMouseY:
      return _motion.mouse.y;
    case Analog::kWheel:
      return _motion.wheel * kAxisPerWheelNotch;
  }
  return 0;
}

Vec2 Input::StickPosition(Stick stick) const {
  const Vec2 position = _sticks[Index(stick)];
  const float length = glm::length(position);
  if (length <= kDeadZone) return Vec2{0};
  // Rescaled to start from 0 at the edge of the dead zone: a length of 0.6 gives (0.6 - 0.2) / 0.8
  // = 0.5 in the same direction.
  return position / length * Clamp01((length - kDeadZone) / (1 - kDeadZone));
}

const Touch* Input::FindTouch(int id) const {
  const auto found = std::ranges::find(_touches, id, &Touch::id);
  return found == _touches.end() ? nullptr : &*found;
}

bool Input::Repeats(Key key) const { return std::ranges::count(_motion.repeats, key) > 0; }

void Input::SetVirtual(std::string_view button, bool held) { _virtualButtons[ButtonIndex(button)].Set(held); }

void Input::SwallowAll() {
  for (Switch& key : _keys) key.swallowed = true;
  for (Switch& button : _pad) button.swallowed = true;
}

void Input::OnKey(Key key, bool held) {
  _keys[Index(key)].Set(held);
  if (!held) return;
  _nextMotion.repeats.push_back(key);
  _lastDevice = Device::kKeyboard;
}

void Input::OnPadButton(PadButton button, bool held) {
  _pad[Index(button)].Set(held);
  if (held) _lastDevice = Device::kController;
}

void Input::OnStick(Stick stick, Vec2 position) {
  _sticks[Index(stick)] = position;
  if (glm::length(position) > kDeadZone) _lastDevice = Device::kController;
}

void Input::OnMouseButton(MouseButton button, bool held) {
  _mouse[Index(button)].Set(held);
  if (held) _lastDevice = Device::kMouse;
}

void Input::OnMouseMove(Vec2 position, Vec2 delta) {
  _mousePosition = position;
  _nextMotion.mouse += delta;
  _lastDevice = Device::kMouse;
}

void Input::OnWheel(float notches) { _nextMotion.wheel += notches; }

void Input::OnText(std::string_view text) { _nextMotion.text += text; }

void Input::OnTouch(int id, Vec2 position, bool touching) {
  _lastDevice = Device::kTouch;
  for (Finger& finger : _fingers) {
    // A finger that has lifted but isn't yet reported as ended keeps its entry, so the same id
    // coming down again gets a new one behind it.
    if (finger.id != id || !finger.touching) continue;
    finger.position = position;
    finger.touching = touching;
    return;
  }
  if (touching) _fingers.push_back({id, position});
}

void Input::OnControllerRemoved() {
  for (Switch& button : _pad) button.Set(false);
  _sticks.fill(Vec2{0});
}

void Input::OnFocusLost() {
  for (Switch& key : _keys) key.Set(false);
  for (Switch& button : _mouse) button.Set(false);
  // They stay in the list so that ReportFingers can still report their end.
  for (Finger& finger : _fingers) finger.touching = false;
  OnControllerRemoved();
}

void Input::BeginFrame() {
  for (Switch& key : _keys) key.BeginFrame();
  for (Switch& key : _virtualKeys) key.BeginFrame();
  for (Switch& button : _pad) button.BeginFrame();
  for (Switch& button : _mouse) button.BeginFrame();
  for (Switch& button : _virtualButtons) button.BeginFrame();
  _motion = std::exchange(_nextMotion, {});
  ReportFingers();
}

void Input::ReportFingers() {
  _touches.clear();
  for (auto finger = _fingers.begin(); finger != _fingers.end();) {
    // A second tap that reuses an id waits until the first has been reported as ended.
    if (FindTouch(finger->id)) {
      ++finger;
      continue;
    }
    // A tap shorter than a frame is listed as begun now, and as ended in the next frame, when its
    // entry is erased.
    const bool began = !std::exchange(finger->reported, true);
    const bool ended = !began && !finger->touching;
    _touches.push_back({finger->id, finger->position, began, ended});
    finger = ended ? _fingers.erase(finger) : finger + 1;
  }
}

}  // namespace engine
