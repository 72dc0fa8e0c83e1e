#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/MainLoop.h"

namespace app {

struct LaunchOptions {
  std::string dataDir;
  // Empty starts with no scene, for a tool that registers one of its own.
  std::string scene = kFirstScene;
  // The play mode, for starting in a scene beyond the menu.
  int chapter = 0;
  // Empty keeps the language chosen last.
  std::string locale;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  bool mobile = false;
  bool authoring = false;
  engine::EngineConfig::Sound sound = engine::EngineConfig::Sound::kSilent;
};

// The whole game, put together and about to enter its first scene.
class App {
 public:
  // Throws std::runtime_error, with one line for the player, for an unknown scene or locale.
  explicit App(const LaunchOptions& options);
  ~App();

  engine::Engine& GetEngine() { return _engine; }
  engine::MainLoop& Loop() { return _loop; }
  const engine::FramePacer& Pacer() const { return _pacer; }

  // Opens a window, shows the first scene and plays in real time until the player quits.
  void Play();
  // The same a frame at a time, for a test that drives the real window from outside. PlayFrame waits for the
  // frame's turn, and is false once the player has quit.
  void OpenWindow();
  bool PlayFrame();
  // Enters the first scene with no window: frames are then run from outside, and drawn off screen.
  void StartHeadless();

 private:
  engine::Window& WindowToDrawIn();

  // Declared first, since the engine's GL objects must go before their context does.
  std::unique_ptr<engine::Window> _window;
  engine::Engine _engine;
  engine::MainLoop _loop;
  engine::FramePacer _pacer;
  std::chrono::steady_clock::time_point _previousFrame;
};

}  // namespace app
