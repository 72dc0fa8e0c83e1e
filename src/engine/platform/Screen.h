#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  bool operator==(const Resolution&) const = default;
};

// The surface that the game is drawn on. Without a window it keeps the size it was given.
class Screen final : public Service {
 public:
  struct Mode {
    int width;
    int height;
    bool fullScreen;
  };

  using Service::Service;

  // In pixels.
  int Width() const { return _current.width; }
  int Height() const { return _current.height; }
  Vec2 Size() const { return {_current.width, _current.height}; }
  const Resolution& Current() const { return _current; }
  bool IsFullScreen() const { return _fullScreen; }
  // What the display offers, smallest first.
  const std::vector<Resolution>& Supported() const { return _supported; }

  // The window follows before the next frame.
  void SetResolution(int width, int height, bool fullScreen) {
    _request = Mode{width, height, fullScreen};
    _fullScreen = fullScreen;
  }
  void SetFullScreen(bool fullScreen) { SetResolution(Width(), Height(), fullScreen); }
  // Writes this frame, interface and all, to a PNG file once it has been drawn.
  void Capture(std::string path) { _captures.push_back(std::move(path)); }

  // The window's and the main loop's side.
  void OnResized(const Resolution& current) { _current = current; }
  void OnDisplayFound(std::vector<Resolution> supported) { _supported = std::move(supported); }
  std::optional<Mode> TakeRequest() { return std::exchange(_request, std::nullopt); }
  std::vector<std::string> TakeCaptures() { return std::exchange(_captures, {}); }

 private:
  Resolution _current{1280, 720};
  std::vector<Resolution> _supported{{960, 540}, {1280, 720}, {1920, 1080}};
  bool _fullScreen = false;
  std::optional<Mode> _request;
  std::vector<std::string> _captures;
};

}  // namespace engine
