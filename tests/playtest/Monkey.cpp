#include "Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Inspection.h"
#include "playtest/State.h"

namespace playtest {
namespace {

using engine::Vec2;

// Below this, or this far from the middle of the world, nobody is standing on anything the game built.
constexpr double kLowestMetres = -10;
constexpr double kFarthestMetres = 2000;
// Longer than any class, kill, conversation or ending holds her still, with the careless player pressing
// at random meanwhile: past it she has no way on.
constexpr double kLongestFreezeSeconds = 180;
// The longest wait between two of the careless player's moves, in game seconds.
constexpr float kLongestPause = 0.4f;
constexpr float kShortestPause = 0.02f;
// Mouse and stick moves, in pixels and in stick units.
constexpr float kLargestMouseMove = 300;
constexpr float kLargestWheel = 3;
// Fingers that touch at random, apart from those the driver keeps for its own taps and holds.
constexpr int kFirstFinger = 30;
constexpr int kFingers = 3;

// Every key that the game reads, by the names the driver takes. The development shortcuts of the day
// cycle are left out: no player has them.
constexpr std::array<const char*, 26> kKeys = {
    "W",         "A",          "S", "D", "Up", "Down", "Left",   "Right",    "E",
    "F",         "R",          "Q", "C", "M",  "Tab",  "Escape", "Return",   "Space",
    "Backspace", "Left Shift", "1", "2", "3",  "4",    "0",      "Left Ctrl"};

constexpr std::array<const char*, 16> kPadButtons = {"a",
                                                     "b",
                                                     "x",
                                                     "y",
                                                     "back",
                                                     "start",
                                                     "leftstick",
                                                     "rightstick",
                                                     "leftshoulder",
                                                     "rightshoulder",
                                                     "dpup",
                                                     "dpdown",
                                                     "dpleft",
                                                     "dpright",
                                                     "lefttrigger",
                                                     "righttrigger"};

constexpr std::array<const char*, 8> kTypedTexts = {"a",      "Mio",   " ",  "\u00e9t\u00e9",
                                                    "\u5b66", "xyzzy", "12", "!"};

// The presses that are still held down, so that a later move can let them go.
struct Held {
  std::set<std::string> keys;
  std::set<std::string> pads;
  std::map<int, Vec2> fingers;
  bool mouse = false;
};

class Monkey {
 public:
  Monkey(const MonkeyRound& round, const std::string& dataDir)
      : _round(round), _dataDir(dataDir), _random(round.seed * 2654435761u + 17) {
    Start();
  }

  MonkeyReport Play() {
    double nextCheck = 1;
    while (_played < _round.seconds) {
      try {
        Move();
      } catch (const Error&) {
        // The move asked for something that wasn't there, such as a control that went away: as a player's
        // finger would, it simply missed.
      }
      Pause(_random.Range(kShortestPause, kLongestPause));
      if (_played >= nextCheck) {
        Check();
        nextCheck = std::floor(_played) + 1;
      }
      if (_driver->Use<engine::Application>().IsQuitting()) Restart();
    }
    return std::move(_report);
  }

 private:
  void Start() {
    _driver.emplace(
        Options{.dataDir = _dataDir, .scene = _round.scene, .seed = _round.seed, .hands = _round.hands});
    if (_round.scene.empty()) _driver->LoadCustom(_round.custom);
    _held = {};
    NoteScene();
  }

  // Quitting from a menu is the end of one evening's play; the next starts on the same saves.
  void Restart() {
    ++_report.restarts;
    _driver.reset();
    Start();
  }

  void Pause(double seconds) {
    const double start = _driver->Now();
    _driver->Wait(seconds);
    _played += _driver->Now() - start;
    NoteScene();
  }

  void NoteScene() {
    const std::string& name = _driver->SceneName();
    if (std::ranges::find(_report.scenes, name) == _report.scenes.end()) _report.scenes.push_back(name);
  }

  float Chance() { return _random.Value(); }

  void Move() {
    switch (_round.hands) {
      case Hands::kKeyboardAndMouse:
        return MoveWithKeyboardAndMouse();
      case Hands::kController:
        return MoveWithController();
      case Hands::kTouch:
        return MoveWithFingers();
    }
  }

  void MoveWithKeyboardAndMouse() {
    const float chance = Chance();
    if (chance < 0.35f) return Toggle(_held.keys, _random.Pick(kKeys), &Driver::Key);
    if (chance < 0.5f) return _driver->MoveMouse(RandomVector(kLargestMouseMove));
    if (chance < 0.55f) return _driver->Wheel(_random.Range(-kLargestWheel, kLargestWheel));
    if (chance < 0.65f) return PressMouseSomewhere();
    if (chance < 0.8f) return PressAControl();
    if (chance < 0.83f) return _driver->Type(_random.Pick(kTypedTexts));
    if (chance < 0.845f) return LoseFocus();
  }

  void MoveWithController() {
    const float chance = Chance();
    if (chance < 0.4f) return Toggle(_held.pads, _random.Pick(kPadButtons), &Driver::Pad);
    if (chance < 0.65f) return TipAStick();
    if (chance < 0.8f) return PressAControl();
    if (chance < 0.81f) return Unplug();
    if (chance < 0.815f) return LoseFocus();
  }

  void MoveWithFingers() {
    const float chance = Chance();
    if (chance < 0.25f) return HoldAControl();
    if (chance < 0.5f) return MoveAFinger();
    if (chance < 0.65f) return PressAControl();
    if (chance < 0.665f) return LoseFocus();
  }

  // Presses a key or button that is up, or lets go of one that is down.
  void Toggle(std::set<std::string>& held, const std::string& name,
              void (Driver::*press)(const std::string&, bool)) {
    const bool down = !held.contains(name);
    if (down) {
      held.insert(name);
    } else {
      held.erase(name);
    }
    (*_driver.*press)(name, down);
  }

  Vec2 RandomVector(float largest) {
    return {_random.Range(-largest, largest), _random.Range(-largest, largest)};
  }

  Vec2 RandomPoint() {
    const Vec2 size = _driver->GetEngine().Use<engine::Screen>().Size();
    return {_random.Range(0, size.x), _random.Range(0, size.y)};
  }

  void PressMouseSomewhere() {
    auto& input = _driver->Use<engine::Input>();
    if (!_held.mouse) _driver->MoveMouse(RandomPoint() - input.MousePosition());
    const auto button = Chance() < 0.8f ? engine::MouseButton::kLeft : engine::MouseButton::kRight;
    _held.mouse = !_held.mouse;
    input.OnMouseButton(button, _held.mouse);
  }

  void TipAStick() {
    const auto stick = Chance() < 0.6f ? engine::Stick::kLeft : engine::Stick::kRight;
    // Often let go, so that she also stands still.
    _driver->Stick(stick, Chance() < 0.3f ? Vec2{0} : RandomVector(1));
  }

  std::vector<engine::ControlReport> Pressable() {
    std::vector<engine::ControlReport> controls = engine::InspectUi(_driver->GetScene()).controls;
    std::erase_if(controls,
                  [](const engine::ControlReport& control) { return !control.enabled || control.covered; });
    return controls;
  }

  void PressAControl() {
    const std::vector<engine::ControlReport> controls = Pressable();
    if (controls.empty()) return;
    const engine::ControlReport& control = _random.Pick(controls);
    _driver->Click(control.label.empty() ? control.name : control.label);
  }

  // A finger comes down on a control and stays there for a while, as on a joystick or a held button.
  void HoldAControl() {
    const std::vector<engine::ControlReport> controls = Pressable();
    if (controls.empty()) return;
    const int finger = kFirstFinger + _random.Between(0, kFingers - 1);
    if (_held.fingers.contains(finger)) return Lift(finger);
    const Vec2 point = _random.Pick(controls).point;
    _driver->Touch(finger, point, true);
    _held.fingers[finger] = point;
  }

  // Down, a drag across the screen, or up again.
  void MoveAFinger() {
    const int finger = kFirstFinger + _random.Between(0, kFingers - 1);
    const auto held = _held.fingers.find(finger);
    if (held == _held.fingers.end()) {
      const Vec2 point = RandomPoint();
      _driver->Touch(finger, point, true);
      _held.fingers[finger] = point;
    } else if (Chance() < 0.6f) {
      held->second += RandomVector(kLargestMouseMove / 2);
      _driver->Touch(finger, held->second, true);
    } else {
      Lift(finger);
    }
  }

  void Lift(int finger) {
    _driver->Touch(finger, _held.fingers[finger], false);
    _held.fingers.erase(finger);
  }

  // The window loses the focus with things held, whose releases will then never come.
  void LoseFocus() {
    _driver->LoseFocus();
    _held = {};
  }

  void Unplug() {
    _driver->UnplugController();
    _held.pads.clear();
  }

  // Each fault is told once, at its first sighting.
  void Fault(const std::string& what, const Json& state) {
    if (!_told.insert(what).second) return;
    _report.faults.push_back(fmt::format("after {:.1f} s in {}: {}\n  state: {}", _played,
                                         _driver->SceneName(), what,
                                         state.dump(-1, ' ', false, Json::error_handler_t::replace)));
  }

  void Check() {
    const Json state = StateOf(*_driver);
    CheckNumbers(state, "");
    const Json& player = state["player"];
    if (!player.is_null()) CheckPlace(player, "the player", state);
    for (const Json& student : state["students"]) {
      CheckPlace(student, student["name"].get<std::string>(), state);
    }
    CheckWayOn(state, player);
  }

  // Every number that the game reports is a real one.
  void CheckNumbers(const Json& value, const std::string& path) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
      Fault(path + " is not a number", StateOf(*_driver));
    }
    if (value.is_object()) {
      for (const auto& [key, field] : value.items()) CheckNumbers(field, path + "." + key);
    } else if (value.is_array()) {
      for (std::size_t index = 0; index < value.size(); ++index) {
        CheckNumbers(value[index], fmt::format("{}[{}]", path, index));
      }
    }
  }

  void CheckPlace(const Json& who, const std::string& name, const Json& state) {
    const Json& position = who["position"];
    const double x = position[0].get<double>(), y = position[1].get<double>(), z = position[2].get<double>();
    if (y < kLowestMetres) Fault(name + " has fallen out of the world", state);
    if (std::hypot(x, z) > kFarthestMetres) Fault(name + " is far outside the world", state);
  }

  // A player who is held still must not stay that way, nor a screen with no player and nothing to press
  // whose texts stand still.
  void CheckWayOn(const Json& state, const Json& player) {
    const bool telling = player.is_null() && std::exchange(_texts, state["texts"]) != state["texts"];
    const bool stuck =
        player.is_null() ? state["controls"].empty() && !telling : player["frozen"].get<bool>();
    const std::string scene = state["scene"];
    if (!stuck || scene != _stuckScene) {
      _stuckSince = _played;
      _stuckScene = stuck ? scene : std::string{};
      _toldStuck = false;
      return;
    }
    if (_played - _stuckSince > kLongestFreezeSeconds && !std::exchange(_toldStuck, true)) {
      Fault(fmt::format("no way on for {:.0f} s", _played - _stuckSince), state);
    }
  }

  MonkeyRound _round;
  std::string _dataDir;
  engine::RandomStream _random;
  std::optional<Driver> _driver;
  Held _held;
  double _played = 0;
  MonkeyReport _report;
  double _stuckSince = 0;
  std::string _stuckScene;
  Json _texts;
  bool _toldStuck = false;
  std::set<std::string> _told;
};

}  // namespace

MonkeyReport PlayMonkey(const MonkeyRound& round, const std::string& dataDir) {
  Monkey monkey{round, dataDir};
  return monkey.Play();
}

}  // namespace playtest
