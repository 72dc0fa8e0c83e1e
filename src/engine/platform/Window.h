#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class DeviceEvents;
class Engine;

// The game's window with its OpenGL ES 3.0 context, and the source of real device events.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 1280;
    int height = 720;
    // Draws without any display, for tools and tests.
    bool offscreen = false;
  };

  // Throws std::runtime_error, with one line for the player, when there is no display or no GL.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Tells the engine about the display, and gives it a browser.
  void Introduce(Engine& engine);
  // Carries out what the game has asked of the window, then passes on what has happened since last time.
  void Exchange(Engine& engine);
  void MakeCurrent();
  void Present();

 private:
  void ApplyRequests(Engine& engine);
  void ReportSize(Engine& engine);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<DeviceEvents> _devices;
};

}  // namespace engine
