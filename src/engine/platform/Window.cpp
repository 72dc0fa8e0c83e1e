/*
 * Owns the SDL window and its OpenGL ES context, and carries news between them and the engine's
 * services. The constructor either finishes or cleans up and throws. Introduce tells Screen what
 * the display offers and gives Application its browser. Exchange then applies the requests waiting
 * in Screen and Application, passes on SDL's events and reports the size. Drawing needs
 * MakeCurrent first, and Present shows the result.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;
constexpr int kUsualRefreshRate = 60;

Resolution ResolutionOf(const SDL_DisplayMode& mode) {
  return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

SDL_DisplayMode DesktopMode(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode;
}

// With no display to be found SDL quietly settles for one that nobody can see.
bool FellBackToNoDisplay() {
  // SDL gives null while video is not initialised, so this may only be asked once SDL_Init has
  // succeeded.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void ApplyMode(SDL_Window* window, const Screen::Mode& mode) {
  // Full screen is left first, so that the size goes to the ordinary window. Desktop full screen
  // doesn't use it: 1280x720 asked for on a 1920x1080 desktop fills 1920x1080.
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, mode.width, mode.height);
  // The monitor keeps its own mode, which is quick and cannot leave the desktop in a strange state.
  if (mode.fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

Window::Window(const Options& options) {
  if (options.offscreen) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint would
    // not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Otherwise SDL would also turn touches into mouse events, and one tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // An object whose constructor throws gets no destructor call, so Close is called here. SDL's
  // error text is already copied into `problem` before Close shuts SDL down.
  const auto require = [this](bool holds, const std::string& problem) {
    if (holds) return;
    Close();
    throw std::runtime_error(problem);
  };

  require(SDL_Init(SDL_INIT_VIDEO) == 0 && (options.offscreen || !FellBackToNoDisplay()),
          "no display to open a window on");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (_window) _context = SDL_GL_CreateContext(_window);
  require(_context != nullptr, std::string("cannot draw with OpenGL ES 3.0: ") + SDL_GetError());
  if (const auto* renderer = glGetString(GL_RENDERER))
    Log(std::string{"Drawing with "} + reinterpret_cast<const char*>(renderer));
  // An offscreen window gets no DeviceEvents, which Exchange needs for passing events on.
  if (options.offscreen) return;

  SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  _devices = std::make_unique<DeviceEvents>();
}

Window::~Window() { Close(); }

void Window::Close() {
  // DeviceEvents quits its SDL subsystem when destroyed, so it goes before SDL_Quit, and the
  // context goes before its window.
  _devices.reset();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::Introduce(Engine& engine) {
  const int display = SDL_GetWindowDisplayIndex(_window);
  const Resolution desktop = ResolutionOf(DesktopMode(_window));
  auto& screen = engine.Use<Screen>();

  // Some displays list a single mode, yet a window can take any of the usual sizes that fits.
  std::vector<Resolution> supported{desktop};
  // Of Screen's default sizes, a 1366x768 desktop keeps 960x540 and 1280x720 and drops 1920x1080.
  for (const Resolution& usual : screen.Supported()) {
    if (usual.width <= desktop.width && usual.height <= desktop.height) {
      supported.push_back({usual.width, usual.height, desktop.refreshRate});
    }
  }
  for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, index, &mode) == 0) supported.push_back(ResolutionOf(mode));
  }
  // std::unique only drops neighbours. Sorting by all the fields that equality compares brings
  // duplicates together, such as the desktop's mode when the display lists it too.
  std::ranges::sort(supported, {},
                    [](const Resolution& r) { return std::tuple(r.width, r.height, r.refreshRate); });
  supported.erase(std::unique(supported.begin(), supported.end()), supported.end());
  screen.OnDisplayFound(std::move(supported));
  ReportSize(engine);

  engine.Use<Application>().browser = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open " + url + ": " + SDL_GetError());
  };
}

void Window::Exchange(Engine& engine) {
  ApplyRequests(engine);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine.Use<Application>().Quit();
    _devices->Translate(event, engine);
  }
  // Comes last, so that a resize made by a request or met among the events is read before the game
  // draws again.
  ReportSize(engine);
}

void Window::ApplyRequests(Engine& engine) {
  if (const auto mode = engine.Use<Screen>().TakeRequest()) ApplyMode(_window, *mode);

  const auto& application = engine.Use<Application>();
  const bool locked = application.IsCursorLocked() && !application.IsMobile();
  // Compared with SDL's own state, so SDL is only called on a change. While cursorFreed is set the
  // lock is let go, though cursorLocked stays true.
  if (locked != static_cast<bool>(SDL_GetRelativeMouseMode()))
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  if (application.wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
    application.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

void Window::ReportSize(Engine& engine) {
  Resolution current = ResolutionOf(DesktopMode(_window));
  // Only the refresh rate of the desktop mode is kept; the drawable size in pixels replaces its
  // width and height.
  SDL_GL_GetDrawableSize(_window, &current.width, &current.height);
  engine.Use<Screen>().OnResized(current);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
