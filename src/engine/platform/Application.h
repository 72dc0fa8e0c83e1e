#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

// The app as the operating system sees it. The window, when there is one, carries out what is asked here.
class Application final : public Service {
 public:
  using Service::Service;

  static std::string_view Version();
  // A link or service id, from the environment variable VANTREL_<name>. Empty when it isn't set.
  static std::string Setting(std::string_view name);
  // $XDG_DATA_HOME/<app>, or its standard default.
  static std::string DefaultDataDir(std::string_view app);

  bool IsMobile() const;
  bool IsAuthoring() const;
  // Where photos go. It may not exist yet.
  const std::string& DataDir() const;

  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }

  // Hands a web link to the browser, with no shell in between. Anything else is refused.
  void OpenUrl(const std::string& url);

  // A locked cursor is hidden and held in the window, and the mouse only reports how far it moves.
  bool cursorLocked = false;
  // A card over the whole game needs the mouse, whatever the game has asked for; the game's wish is kept.
  bool cursorFreed = false;
  bool IsCursorLocked() const { return cursorLocked && !cursorFreed; }
  // A text field is being edited: a phone shows its keyboard.
  bool wantsText = false;
  // Frames a second; 0 leaves it to the display.
  int frameRateCap = 0;
  // Nothing in the game needs the network, so this stays true unless a test says otherwise.
  bool internetReachable = true;
  std::function<void(const std::string& url)> browser;

 private:
  bool _quitting = false;
};

}  // namespace engine
