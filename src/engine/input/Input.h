#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/InputMap.h"

namespace engine {

// What the player is doing with keyboard, mouse, controller and fingers. It is built from device events
// and holds still for the length of a frame.
//
// Direct input is the devices alone; the virtual layer adds the on-screen controls:
//   if (input.Virtual("Interact").held || input.Direct(Key::kM).down) ...
class Input final : public Service {
 public:
  using Service::Service;

  void SetMap(InputMap map);

  // A name that the map doesn't hold is a mistake in the code, and stops the game.
  ButtonState Direct(std::string_view button) const;
  ButtonState Virtual(std::string_view button) const;
  ButtonState Direct(Key key) const { return _keys[Index(key)].Read(); }
  ButtonState Virtual(Key key) const;
  ButtonState Direct(PadButton button) const { return _pad[Index(button)].Read(); }
  ButtonState Direct(MouseButton button) const { return _mouse[Index(button)].Read(); }

  // Right and up are positive. Keys and sticks give -1 to 1; the mouse gives the pixels moved this frame.
  float Axis(std::string_view axis) const;
  // True for an axis that reports a distance moved, not a speed that still needs the frame's time.
  bool IsMouseAxis(std::string_view axis) const;
  // Zero inside the dead zone.
  Vec2 StickPosition(Stick stick) const;

  // Pixels from the bottom left.
  Vec2 MousePosition() const { return _mousePosition; }
  Vec2 MouseDelta() const { return _motion.mouse; }
  float WheelNotches() const { return _motion.wheel; }
  // In the order in which the fingers came down.
  const std::vector<Touch>& Touches() const { return _touches; }
  const Touch* FindTouch(int id) const;
  // UTF-8 typed this frame.
  const std::string& TypedText() const { return _motion.text; }
  // The key went down or, being held, repeated this frame: for editing text.
  bool Repeats(Key key) const;
  Device LastDevice() const { return _lastDevice; }

  // On-screen controls hold a named button or a key. The virtual layer sees it from the next frame.
  void SetVirtual(std::string_view button, bool held);
  void SetVirtual(Key key, bool held) { _virtualKeys[Index(key)].Set(held); }

  // The interface has used this press: it reads as untouched until it is pressed again.
  void Swallow(Key key) { _keys[Index(key)].swallowed = true; }
  void Swallow(PadButton button) { _pad[Index(button)].swallowed = true; }
  void Swallow(MouseButton button) { _mouse[Index(button)].swallowed = true; }
  // This frame's turn of the wheel reads as none.
  void SwallowWheel() { _motion.wheel = 0; }
  void SwallowAll();

  // Device events, from the window or a driver. They take effect at the next BeginFrame.
  void OnKey(Key key, bool held);
  void OnPadButton(PadButton button, bool held);
  void OnStick(Stick stick, Vec2 position);
  void OnMouseButton(MouseButton button, bool held);
  void OnMouseMove(Vec2 position, Vec2 delta);
  void OnWheel(float notches);
  void OnTouch(int id, Vec2 position, bool touching);
  void OnText(std::string_view text);
  // Lets go of whatever was held, since the releases will never arrive.
  void OnControllerRemoved();
  void OnFocusLost();

  void BeginFrame();

 private:
  // Turns events into per-frame states without losing a press that is shorter than a frame.
  struct Switch {
    void Set(bool held);
    void BeginFrame();
    ButtonState Read() const { return swallowed ? ButtonState{} : state; }

    ButtonState state;
    bool swallowed = false;
    bool nowHeld = false;
    bool pressedSinceFrame = false;
  };

  // What piles up between frames.
  struct Motion {
    Vec2 mouse{0};
    float wheel = 0;
    std::string text;
    std::vector<Key> repeats;
  };

  struct Finger {
    int id;
    Vec2 position;
    bool touching = true;
    bool reported = false;
  };

  template <class Enum>
  static constexpr std::size_t Index(Enum value) {
    return static_cast<std::size_t>(value);
  }

  std::size_t ButtonIndex(std::string_view name) const;
  const AxisBinding& FindAxis(std::string_view name) const;
  float ReadAnalog(Analog analog) const;
  void ReportFingers();

  InputMap _map;
  std::array<Switch, static_cast<std::size_t>(Key::kCount)> _keys;
  std::array<Switch, static_cast<std::size_t>(Key::kCount)> _virtualKeys;
  std::array<Switch, static_cast<std::size_t>(PadButton::kCount)> _pad;
  std::array<Switch, static_cast<std::size_t>(MouseButton::kCount)> _mouse;
  std::vector<Switch> _virtualButtons;
  std::array<Vec2, static_cast<std::size_t>(Stick::kCount)> _sticks{};
  Vec2 _mousePosition{0};
  Motion _motion;
  Motion _nextMotion;
  std::vector<Finger> _fingers;
  std::vector<Touch> _touches;
  Device _lastDevice = Device::kMouse;
};

}  // namespace engine
