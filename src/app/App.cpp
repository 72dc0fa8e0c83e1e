#include "app/App.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/CallOrder.h"
#include "content/widgets/AdCards.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/services/Ads.h"
#include "engine/services/HouseAds.h"
#include "game/Controls.h"
#include "game/frame/MainMenu.h"

namespace app {
namespace {

using namespace engine;
using Duration = std::chrono::duration<double>;

std::unique_ptr<Window> MakeWindow(const Screen& screen, bool offscreen) {
  return std::make_unique<Window>(Window::Options{"Vantrel", screen.Width(), screen.Height(), offscreen});
}

}  // namespace

App::App(const LaunchOptions& options)
    : _engine({.dataDir = options.dataDir,
               .seed = options.seed,
               .mobile = options.mobile,
               .authoring = options.authoring,
               .sound = options.sound,
               .callOrder = CallOrder()}),
      _loop(_engine, [this]() -> Window& { return WindowToDrawIn(); }) {
  _engine.Use<Input>().SetMap(game::Controls());
  _engine.Use<Screen>().OnResized({options.width, options.height});
  // No ad network is connected: the game shows its own cards, once for the whole run.
  _engine.Use<Ads>().SetProvider(std::make_unique<HouseAds>(std::make_unique<content::AdCards>(_engine)));
  game::MainMenu::Chapter = options.chapter;
  if (!options.locale.empty() && !_engine.Use<Localization>().Select(options.locale)) {
    throw std::runtime_error("unknown locale \"" + options.locale + "\"");
  }

  auto& loader = _engine.Use<SceneLoader>();
  RegisterScenes(loader);
  if (options.scene.empty()) return;
  if (!loader.Knows(options.scene)) throw std::runtime_error("unknown scene \"" + options.scene + "\"");
  loader.Load(options.scene);
}

App::~App() = default;

void App::StartHeadless() { _engine.Use<SceneLoader>().Advance(); }

Window& App::WindowToDrawIn() {
  if (!_window) _window = MakeWindow(_engine.Use<Screen>(), true);
  return *_window;
}

void App::Play() {
  OpenWindow();
  while (PlayFrame()) {
  }
}

void App::OpenWindow() {
  _window = MakeWindow(_engine.Use<Screen>(), false);
  _window->Introduce(_engine);
  _engine.Use<SceneLoader>().Advance();
  _previousFrame = std::chrono::steady_clock::now();
}

bool App::PlayFrame() {
  const auto& application = _engine.Use<Application>();
  if (application.IsQuitting()) return false;
  auto& loader = _engine.Use<SceneLoader>();
  _pacer.SetRates(_engine.Use<Screen>().Current().refreshRate, application.frameRateCap);
  std::this_thread::sleep_until(_pacer.NextStart(_previousFrame));
  const auto now = std::chrono::steady_clock::now();
  const int loadCount = loader.LoadCount();

  _window->Exchange(_engine);
  _loop.Frame(Duration(now - _previousFrame).count(), true);
  _window->Present();
  // The time that a scene took to load is not time that has passed in it.
  _previousFrame = loader.LoadCount() == loadCount ? now : std::chrono::steady_clock::now();
  return !application.IsQuitting();
}

}  // namespace app
