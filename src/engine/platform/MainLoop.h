#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;
class Window;

// One frame of the game, stage by stage. The real game and the playtest driver both run this.
class MainLoop {
 public:
  // Supplies the window whose GL context is drawn into; it is only asked when something is drawn. The
  // window must outlive the engine.
  using WindowSource = std::function<Window&()>;

  MainLoop(Engine& engine, WindowSource window);
  // Unloads the scene while every service is still there for it.
  ~MainLoop();

  // A frame that is not `shown` is only drawn when the game has asked for a capture of it.
  void Frame(double realSeconds, bool shown);
  // Draws the game as it stands, without advancing it.
  void Draw();
  // Writes what was drawn last. False when the file could not be written.
  bool SaveDrawn(const std::string& path);

 private:
  void Simulate(Scene& scene);
  void FinishFrame(Scene& scene);

  Engine& _engine;
  WindowSource _window;
};

}  // namespace engine
