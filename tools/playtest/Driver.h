#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Devices.h"

namespace playtest {

// Something that was asked of the driver could not be done. In a test, letting it fly fails the test.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the simulated player holds. Click, GoTo and the named actions go through it alone.
enum class Hands { kKeyboardAndMouse, kController, kTouch };

struct Options {
  // Empty keeps saved values in memory.
  std::string dataDir;
  // Empty starts with no scene; see LoadCustom.
  std::string scene = app::kFirstScene;
  int chapter = 0;
  std::string locale;
  std::uint64_t seed = 1;
  int fps = 60;
  int width = 1280;
  int height = 720;
  // Touch means a phone.
  Hands hands = Hands::kKeyboardAndMouse;
  bool authoring = false;
  // Mixes the sound into a buffer that can be listened to.
  bool listen = false;
};

// Plays the real game on a simulated clock, through device events, and draws only when asked to. One driver
// is one run of the app: only one exists at a time, and a second on the same data folder is a restart.
class Driver {
 public:
  // A quick finger, yet long enough for a physics step to notice at any frame rate.
  static constexpr double kTapSeconds = 0.04;

  explicit Driver(const Options& options);

  // Time. All of it is real time, as a player would count it.
  void Frame();
  void Wait(double seconds);
  // False if the condition still doesn't hold after that long.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
  [[nodiscard]] bool WaitForScene(const std::string& name, double seconds = 10);
  // Waits for a visible text that contains `part`.
  [[nodiscard]] bool WaitForText(const std::string& part, double seconds = 10);
  double Now();

  // The devices. Keys and buttons go by their SDL names. Nothing here runs a frame except the taps.
  void Key(const std::string& name, bool held);
  void TapKey(const std::string& name);
  void Pad(const std::string& name, bool held);
  void TapPad(const std::string& name);
  // Right and up are positive, for the mouse too; points are pixels from the bottom left.
  void Stick(engine::Stick stick, engine::Vec2 position);
  void MoveMouse(engine::Vec2 delta);
  void Wheel(float notches);
  void Touch(int id, engine::Vec2 point, bool touching);
  void Type(const std::string& text);
  // What the window passes on when it loses the focus, a controller is pulled out, or the window takes a new
  // size: the game hears of it from the next frame.
  void LoseFocus();
  void UnplugController();
  void Resize(int width, int height);

  // A named action, by whichever key, button or on-screen control stands for it in the player's hands:
  // "Interact", "Kill", "Y", "A", "Run", "Crouch", "RB", "LB", "Escape" or "Tab". An on-screen control is
  // found by having the action's name.
  void Action(const std::string& action, bool held);
  void Hold(const std::string& action, double seconds);
  void Tap(const std::string& action);

  // Presses the visible control with that label or name: the mouse clicks it, a finger taps it, and a
  // controller first steers the focus to it. Fails if it is covered, disabled or off the screen.
  void Click(const std::string& label);
  // Waits a moment for the full-screen ad that has been requested, and closes it.
  void CloseAd();

  // Walks along the navigation mesh to within `metres`, by movement input, turning the camera to keep it
  // behind her. A student is followed as she moves. Ends early, and well, if the scene changes; fails if
  // she gets stuck or cannot get near enough.
  void GoTo(const std::string& name, float metres = 0.6f);
  void GoTo(const engine::Vec3& point, float metres = 0.6f);
  // The same at a run.
  void RunTo(const std::string& name, float metres = 0.6f);

  // A short cut for setting up a case.
  void Place(const std::string& name, const engine::Vec3& position);
  void Place(const std::string& name, const engine::Vec3& position, float yaw);
  // Switches to a scene that isn't one of the game's.
  void LoadCustom(engine::SceneLoader::Builder builder);
  void Shot(const std::string& pngPath);

  // Looking at the game.
  engine::Engine& GetEngine() { return _app.GetEngine(); }
  engine::MainLoop& Loop() { return _app.Loop(); }
  engine::Scene& GetScene();
  const std::string& SceneName() { return GetScene().Name(); }
  Hands GetHands() const { return _options.hands; }
  template <class T>
  T& Use() {
    return GetScene().Use<T>();
  }
  // The first component of that class on an active object.
  template <class T>
  T& The() {
    T* found = GetScene().Find<T>();
    if (!found) throw Error("the scene has no active " + engine::TypeOf<T>().name);
    return *found;
  }
  // A student by display name, or else the object of that name nearest the top of the scene.
  engine::Object& Find(const std::string& name);
  engine::Object& Player();
  std::vector<std::string> Texts();
  // The visible texts that don't fit their boxes.
  std::vector<std::string> Overflow();
  bool Shows(const std::string& part);
  // The ad unit on screen, or empty.
  std::string Ad();

 private:
  void WaitOutTap();
  void Walk(const std::function<engine::Vec3()>& goal, const std::string& what, float metres, bool run);
  void PressOnScreen(const std::string& action, bool held);

  Options _options;
  app::App _app;
  // Where the fingers that hold on-screen controls came down, by action.
  std::map<std::string, engine::Vec2> _fingers;
};

}  // namespace playtest
