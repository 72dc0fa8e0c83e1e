/*
 * Turns SDL events into calls on Input, changing SDL's numbering and downward y to the engine's
 * own. Translate handles keys, typed text and lost focus itself and passes the rest to
 * TranslatePointer and then TranslateController, each of which ignores the event types it doesn't
 * know. Names go through the same lookups as live events, so a key's name and its press give the
 * same value. Between events only the stick positions are kept.
 */
#include "engine/platform/DeviceEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// A share of the trigger's full travel: 13107 of 32767 is the first raw reading that counts as
// pressed.
constexpr float kTriggerPulled = 0.4f;
// The finger that the mouse stands for when a phone's controls are tried on a desktop.
constexpr int kMouseFinger = 0;

// Keys outside the run from A to the space bar. A scan code in neither, such as F5, has no Key.
constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_KP_ENTER, Key::kReturn},   {SDL_SCANCODE_LEFT, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight},       {SDL_SCANCODE_UP, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},         {SDL_SCANCODE_HOME, Key::kHome},
    {SDL_SCANCODE_END, Key::kEnd},           {SDL_SCANCODE_PAGEUP, Key::kPageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::kPageDown}, {SDL_SCANCODE_DELETE, Key::kDelete},
    {SDL_SCANCODE_F12, Key::kF12},           {SDL_SCANCODE_LSHIFT, Key::kLeftShift},
    {SDL_SCANCODE_LCTRL, Key::kLeftControl},
};

// In the order of PadButton, which ends with the two triggers.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// PadButtonOf casts a position in the table to PadButton, so a missing or extra entry must stop
// the build.
static_assert(std::size(kPadButtons) == static_cast<std::size_t>(PadButton::kLeftTrigger));

std::optional<Key> KeyOf(SDL_Scancode code) {
  // From A to the space bar, Key follows the order of the scan codes.
  static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A == static_cast<int>(Key::kSpace));
  // SDL numbers A as 4, so B, which is 5, becomes Key 1, and the space bar, 44, becomes Key 40.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) return static_cast<Key>(code - SDL_SCANCODE_A);
  for (const auto& [other, key] : kOtherKeys) {
    if (other == code) return key;
  }
  return std::nullopt;
}

std::optional<PadButton> PadButtonOf(int button) {
  const auto* found = std::ranges::find(kPadButtons, button);
  if (found == std::end(kPadButtons)) return std::nullopt;
  return static_cast<PadButton>(found - kPadButtons);
}

std::optional<PadButton> TriggerOf(int axis) {
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return PadButton::kLeftTrigger;
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return PadButton::kRightTrigger;
  return std::nullopt;
}

}  // namespace

std::optional<Key> KeyNamed(const std::string& name) { return KeyOf(SDL_GetScancodeFromName(name.c_str())); }

// Also true for keys that KeyNamed has no value for: "F5" is a name to SDL, yet KeyNamed gives
// nullopt.
bool IsKeyName(const std::string& name) {
  return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::optional<PadButton> PadButtonNamed(const std::string& name) {
  // To SDL the triggers are axes, not buttons, so they are tried first. A name that fits neither
  // gives -1 from both calls, which no lookup matches.
  if (const auto trigger = TriggerOf(SDL_GameControllerGetAxisFromString(name.c_str()))) return trigger;
  return PadButtonOf(SDL_GameControllerGetButtonFromString(name.c_str()));
}

// A machine whose controllers can't be listed still plays by keyboard, so a failure is let pass.
DeviceEvents::DeviceEvents() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

DeviceEvents::~DeviceEvents() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void DeviceEvents::Translate(const SDL_Event& event, Engine& engine) {
  auto& input = engine.Use<Input>();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.scancode)) input.OnKey(*key, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      input.OnText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.OnFocusLost();
      break;
    default:
      TranslatePointer(event, engine);
      TranslateController(event, input);
  }
}

void DeviceEvents::TranslatePointer(const SDL_Event& event, Engine& engine) {
  auto& input = engine.Use<Input>();
  const Vec2 size = engine.Use<Screen>().Size();
  const bool mouseIsFinger = engine.Config().mobile;
  // SDL counts y down from the top, the engine up from the bottom: on a screen 720 high, y 100
  // becomes 620.
  const auto point = [&](int x, int y) { return Vec2{x, size.y - static_cast<float>(y)}; };

  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      if (!mouseIsFinger) {
        input.OnMouseMove(point(motion.x, motion.y), {motion.xrel, -motion.yrel});
      } else if (motion.state & SDL_BUTTON_LMASK) {
        input.OnTouch(kMouseFinger, point(motion.x, motion.y), true);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& click = event.button;
      const bool held = click.state == SDL_PRESSED;
      if (click.button == SDL_BUTTON_RIGHT) input.OnMouseButton(MouseButton::kRight, held);
      if (click.button != SDL_BUTTON_LEFT) break;
      if (mouseIsFinger) {
        input.OnTouch(kMouseFinger, point(click.x, click.y), held);
      } else {
        input.OnMouseButton(MouseButton::kLeft, held);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      input.OnWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is never negative.
      // Positions come as shares of the window, hence the flip from 1 before scaling to pixels.
      input.OnTouch(static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                    Vec2{event.tfinger.x, 1 - event.tfinger.y} * size, event.type != SDL_FINGERUP);
      break;
  }
}

void DeviceEvents::TranslateController(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // A controller sends its events only once opened. Here `which` is an index into the device
      // list, but on removal it is an instance id.
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      // One set of sticks serves all controllers. It is centred here because a removed controller
      // sends no more axis events, and a half kept from it would be mixed into the next one.
      _sticks.fill(Vec2{0});
      input.OnControllerRemoved();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = PadButtonOf(event.cbutton.button)) {
        input.OnPadButton(*button, event.cbutton.state == SDL_PRESSED);
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const int axis = event.caxis.axis;
      const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
      if (const auto trigger = TriggerOf(axis)) {
        input.OnPadButton(*trigger, value > kTriggerPulled);
        break;
      }
      // The four stick axes come in the order left x, left y, right x, right y, with y pointing down.
      Vec2& stick = _sticks[axis / 2];
      // An event carries one axis, so the stick's other half is what an earlier event left. Axis
      // 3, right y, is component 1 of stick 1.
      stick[axis % 2] = axis % 2 == 0 ? value : -value;
      input.OnStick(static_cast<Stick>(axis / 2), stick);
      break;
    }
  }
}

}  // namespace engine
