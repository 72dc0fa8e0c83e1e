#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/input/Devices.h"

union SDL_Event;

namespace engine {

class Engine;
class Input;

// By their SDL names, such as "Left Shift", "dpup" and "righttrigger".
std::optional<Key> KeyNamed(const std::string& name);
std::optional<PadButton> PadButtonNamed(const std::string& name);
// SDL knows more keys than the game tells apart.
bool IsKeyName(const std::string& name);

// Turns SDL's events into the engine's input, and opens controllers as they are plugged in.
class DeviceEvents {
 public:
  DeviceEvents();
  DeviceEvents(const DeviceEvents&) = delete;
  DeviceEvents& operator=(const DeviceEvents&) = delete;
  ~DeviceEvents();

  void Translate(const SDL_Event& event, Engine& engine);

 private:
  void TranslatePointer(const SDL_Event& event, Engine& engine);
  void TranslateController(const SDL_Event& event, Input& input);

  std::array<Vec2, static_cast<std::size_t>(Stick::kCount)> _sticks{};
};

}  // namespace engine
