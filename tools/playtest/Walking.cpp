// Walking her about as a player would: along the navigation mesh, by movement input, turning the camera
// so that it stays behind her.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "game/Buttons.h"
#include "game/player/PkyController.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

namespace {

// A corner of the way counts as reached this near, in metres across the floor.
constexpr float kCornerMetres = 0.3f;
// The way is found again this often, in seconds, and whenever the goal has moved this far, in metres.
constexpr double kReplanSeconds = 0.5;
constexpr float kGoalMovedMetres = 0.5f;
// She is stuck when she has moved less than this, in metres, for this long, in seconds; and lost when she
// has come no nearer for the longer time.
constexpr float kProgressMetres = 0.3f;
constexpr double kStuckSeconds = 2.5;
constexpr double kLostSeconds = 30;

// The fingers that walk and look, apart from those that tap and hold buttons.
constexpr int kJoystickFinger = 1;
constexpr int kLookFinger = 2;
// How far the on-screen stick is pushed to walk, and to run: a phone runs past 0.55 on either axis.
constexpr float kWalkTilt = 0.5f;
constexpr float kRunTilt = 1;

// Directions relative to the camera in degrees, 0 ahead and 90 to the right, with the keys that walk them.
struct KeyDirection {
  float yaw;
  std::array<std::optional<Key>, 2> keys;
};
constexpr KeyDirection kKeyDirections[] = {
    {0, {Key::kW}},   {45, {Key::kW, Key::kD}},   {90, {Key::kD}},  {135, {Key::kS, Key::kD}},
    {180, {Key::kS}}, {-135, {Key::kS, Key::kA}}, {-90, {Key::kA}}, {-45, {Key::kW, Key::kA}},
};
constexpr Key kWalkKeys[] = {Key::kW, Key::kA, Key::kS, Key::kD};

const UiNode* FindJoystick(const Layout& layout) {
  for (const UiNode& node : layout.Nodes()) {
    if (node.control && As<Joystick>(*node.control)) return &node;
  }
  return nullptr;
}

// Movement input toward a direction relative to the camera, by the keys, the left stick or the on-screen
// stick. Letting go is left to the destructor, so that a walk that fails lets go as well.
class Legs {
 public:
  Legs(Driver& driver, bool run) : _driver(driver), _run(run) {
    if (run && driver.GetHands() != Hands::kTouch) driver.Action(std::string(game::button::kRun), true);
  }
  Legs(const Legs&) = delete;
  Legs& operator=(const Legs&) = delete;

  ~Legs() {
    if (_run && _driver.GetHands() != Hands::kTouch) _driver.Action(std::string(game::button::kRun), false);
    Hold({});
    _driver.Stick(Stick::kLeft, Vec2{0});
    if (_finger) _driver.Touch(kJoystickFinger, *_finger, false);
  }

  void Toward(float yaw) {
    const Vec2 direction{std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
    switch (_driver.GetHands()) {
      case Hands::kKeyboardAndMouse:
        return Hold(NearestKeys(yaw));
      case Hands::kController:
        return _driver.Stick(Stick::kLeft, direction);
      case Hands::kTouch:
        return Tilt(direction * (_run ? kRunTilt : kWalkTilt));
    }
  }

 private:
  static std::array<std::optional<Key>, 2> NearestKeys(float yaw) {
    const KeyDirection* nearest = &kKeyDirections[0];
    for (const KeyDirection& option : kKeyDirections) {
      if (std::abs(DeltaAngle(option.yaw, yaw)) < std::abs(DeltaAngle(nearest->yaw, yaw))) nearest = &option;
    }
    return nearest->keys;
  }

  void Hold(const std::array<std::optional<Key>, 2>& keys) {
    for (const Key key : kWalkKeys) {
      const bool held = keys[0] == key || keys[1] == key;
      if (held != IsHeld(key)) _driver.Use<Input>().OnKey(key, held);
      _held[static_cast<std::size_t>(key)] = held;
    }
  }

  bool IsHeld(Key key) const { return _held[static_cast<std::size_t>(key)]; }

  // The finger comes down in the middle of the stick and then slides to the tilt.
  void Tilt(Vec2 tilt) {
    const Layout layout{_driver.GetScene()};
    const UiNode* stick = FindJoystick(layout);
    if (!stick) throw Error("there is no on-screen stick to walk with");
    if (!_finger) {
      _finger = stick->frame.Centre();
      _driver.Touch(kJoystickFinger, *_finger, true);
      return;
    }
    _finger = stick->frame.ToScreen(stick->frame.size * (tilt + 1.0f) / 2.0f);
    _driver.Touch(kJoystickFinger, *_finger, true);
  }

  Driver& _driver;
  bool _run;
  std::array<bool, static_cast<std::size_t>(Key::kCount)> _held{};
  std::optional<Vec2> _finger;
};

// Look input that turns the camera toward a heading. How far a unit of input turns it depends on the
// settings, the device and the platform, so it is learnt from what each frame's input did; input that turns
// nothing is soon given up, and the legs then walk relative to wherever the camera looks.
class Eyes {
 public:
  explicit Eyes(Driver& driver) : _driver(driver) {}
  Eyes(const Eyes&) = delete;
  Eyes& operator=(const Eyes&) = delete;

  ~Eyes() {
    _driver.Stick(Stick::kRight, Vec2{0});
    if (_finger) _driver.Touch(kLookFinger, *_finger, false);
  }

  // Called once a frame, before the frame runs.
  void Toward(float cameraYaw, float heading) {
    Learn(cameraYaw);
    const float lag = DeltaAngle(cameraYaw, heading);
    _given = _giving ? Give(lag) : 0;
  }

 private:
  // Camera turns smaller than this, in degrees, are not told apart from none.
  static constexpr float kNoticeableDegrees = 0.05f;
  // Tries after which input that turns nothing is given up.
  static constexpr int kUnansweredTries = 6;
  // The share of the lag that is made up in each frame once the turn of the input is known.
  static constexpr float kTurnShare = 0.3f;
  // A lag that is left alone, in degrees.
  static constexpr float kCloseEnoughDegrees = 1;
  // Pixels that the mouse or the finger moves in a frame: at first, and at most.
  static constexpr float kProbePixels = 8;
  static constexpr float kMostPixels = 120;
  // A finger is lifted and put down again before it leaves this share of the screen's width.
  static constexpr float kFingerRoom = 0.3f;

  void Learn(float cameraYaw) {
    if (_given != 0 && _lastYaw) {
      const float turned = DeltaAngle(*_lastYaw, cameraYaw);
      if (std::abs(turned) > kNoticeableDegrees) {
        _perUnit = turned / _given;
        _unanswered = 0;
      } else if (_perUnit == 0 || std::abs(_perUnit * _given) > 4 * kNoticeableDegrees) {
        _giving = ++_unanswered < kUnansweredTries;
      }
    }
    _lastYaw = cameraYaw;
  }

  // The input given toward making up the lag: pixels for the mouse and the finger, a deflection for the
  // stick.
  float Give(float lag) {
    if (std::abs(lag) < kCloseEnoughDegrees) return Hold(0);
    if (_driver.GetHands() == Hands::kController) {
      // The stick's dead zone bends small deflections, so it is pushed all the way or not at all.
      const bool worthIt = _perUnit == 0 || std::abs(lag) > std::abs(_perUnit) / 2;
      return Hold(worthIt ? std::copysign(1.0f, _perUnit == 0 ? lag : lag / _perUnit) : 0);
    }
    const float wanted = _perUnit == 0 ? std::copysign(kProbePixels, lag) : lag * kTurnShare / _perUnit;
    return Hold(std::clamp(wanted, -kMostPixels, kMostPixels));
  }

  float Hold(float amount) {
    switch (_driver.GetHands()) {
      case Hands::kKeyboardAndMouse:
        if (amount != 0) _driver.MoveMouse({amount, 0});
        return amount;
      case Hands::kController:
        _driver.Stick(Stick::kRight, {amount, 0});
        return amount;
      case Hands::kTouch:
        return Slide(amount);
    }
    return 0;
  }

  // A finger on the open screen, where the look area lies behind everything else.
  float Slide(float pixels) {
    const Vec2 screen = _driver.GetEngine().Use<Screen>().Size();
    const Vec2 start{screen.x / 2, screen.y * 0.7f};
    if (pixels == 0) return 0;
    if (!_finger) {
      _finger = start;
      _driver.Touch(kLookFinger, *_finger, true);
      return 0;
    }
    const Vec2 next = *_finger + Vec2{pixels, 0};
    if (std::abs(next.x - start.x) > screen.x * kFingerRoom) {
      _driver.Touch(kLookFinger, *_finger, false);
      _finger.reset();
      return 0;
    }
    _finger = next;
    _driver.Touch(kLookFinger, *_finger, true);
    return pixels;
  }

  Driver& _driver;
  // Degrees that one unit of input turns the camera; 0 until it has been seen.
  float _perUnit = 0;
  float _given = 0;
  std::optional<float> _lastYaw;
  int _unanswered = 0;
  bool _giving = true;
  std::optional<Vec2> _finger;
};

// What she steers by: the camera that her controller follows, or else the main one.
float CameraYaw(Driver& driver, const Object& player) {
  const auto* controller = player.Get<game::PkyController>();
  if (controller && controller->cam) return controller->cam->Yaw();
  const Camera* camera = Camera::Main(driver.GetScene());
  return camera ? camera->Owner().Yaw() : 0;
}

float FlatDistance(const Vec3& a, const Vec3& b) { return Distance(Flat(a), Flat(b)); }

std::string Where(const Vec3& point) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

// The way to a goal that may move: found again every so often, and whenever the goal has moved.
class Route {
 public:
  Route(NavMesh& mesh, std::string what) : _mesh(mesh), _what(std::move(what)) {}

  // The corner to head for next. Fails when she has come as near as the mesh allows and is still too far.
  Vec3 Ahead(const Vec3& at, const Vec3& goal, double now) {
    if (now - _plannedAt >= kReplanSeconds || Distance(goal, _plannedGoal) > kGoalMovedMetres)
      Plan(at, goal, now);
    if (IsOver(at) && _plannedAt != now) Plan(at, goal, now);
    if (IsOver(at)) {
      throw Error(fmt::format("she can get no nearer to {} than {:.2f} m", _what, Distance(at, goal)));
    }
    return _corners.front();
  }

  // Metres still to go, along the way and then straight on to the goal.
  float LengthAhead(const Vec3& at, const Vec3& goal) const {
    float length = FlatDistance(at, _corners.front()) + Distance(_corners.back(), goal);
    for (std::size_t corner = 1; corner < _corners.size(); ++corner) {
      length += Distance(_corners[corner - 1], _corners[corner]);
    }
    return length;
  }

 private:
  void Plan(const Vec3& at, const Vec3& goal, double now) {
    _corners = _mesh.FindPath(at, goal).corners;
    if (_corners.empty()) throw Error("there is no way from " + Where(at) + " to " + _what);
    _plannedAt = now;
    _plannedGoal = goal;
  }

  // Drops the corners that she has reached, and tells whether the last of them is among them.
  bool IsOver(const Vec3& at) {
    while (_corners.size() > 1 && FlatDistance(at, _corners.front()) < kCornerMetres)
      _corners.erase(_corners.begin());
    return FlatDistance(at, _corners.front()) < kCornerMetres;
  }

  NavMesh& _mesh;
  std::string _what;
  std::vector<Vec3> _corners;
  Vec3 _plannedGoal{0};
  double _plannedAt = -std::numeric_limits<double>::infinity();
};

// Notices when she stops getting anywhere: when she stands in one place, and when she comes no nearer.
class Progress {
 public:
  Progress(const Vec3& at, double now) : _lastMoved(at), _lastMovedAt(now), _nearestAt(now) {}

  void Check(const Vec3& at, float ahead, double now, const std::string& what) {
    if (ahead < _nearest - kProgressMetres) std::tie(_nearest, _nearestAt) = std::pair{ahead, now};
    if (Distance(at, _lastMoved) > kProgressMetres) std::tie(_lastMoved, _lastMovedAt) = std::pair{at, now};
    if (now - _lastMovedAt > kStuckSeconds) {
      throw Error(fmt::format("she is stuck at {}, {:.1f} m short of {}", Where(at), ahead, what));
    }
    if (now - _nearestAt > kLostSeconds) throw Error("she comes no nearer to " + what);
  }

 private:
  Vec3 _lastMoved;
  double _lastMovedAt;
  float _nearest = std::numeric_limits<float>::infinity();
  double _nearestAt;
};

}  // namespace

void Driver::GoTo(const std::string& name, float metres) {
  Walk([this, name] { return Find(name).Position(); }, name, metres, false);
}

void Driver::GoTo(const Vec3& point, float metres) {
  Walk([point] { return point; }, Where(point), metres, false);
}

void Driver::RunTo(const std::string& name, float metres) {
  Walk([this, name] { return Find(name).Position(); }, name, metres, true);
}

void Driver::Walk(const std::function<Vec3()>& goal, const std::string& what, float metres, bool run) {
  const auto& loader = GetEngine().Use<SceneLoader>();
  const int loads = loader.LoadCount();
  const Ref<Object> player = &Player();
  const auto* controller = player->Get<game::PkyController>();
  if (controller && !controller->IsLive()) throw Error("she is held still, so she cannot walk to " + what);
  const auto sceneChanged = [&] { return loader.LoadCount() != loads || !player; };

  {
    Legs legs{*this, run};
    Eyes eyes{*this};
    Route route{GetScene().Use<NavMesh>(), what};
    Progress progress{player->Position(), Now()};
    for (;;) {
      const Vec3 at = player->Position();
      const Vec3 target = goal();
      if (Distance(at, target) <= metres) break;
      const Vec3 corner = route.Ahead(at, target, Now());
      progress.Check(at, route.LengthAhead(at, target), Now(), what);
      const float heading = YawOf(corner - at);
      const float cameraYaw = CameraYaw(*this, *player);
      eyes.Toward(cameraYaw, heading);
      legs.Toward(DeltaAngle(cameraYaw, heading));
      Frame();
      if (sceneChanged()) return;
    }
  }
  // The game hears that she has let go.
  Frame();
}

}  // namespace playtest
