/*
 * Runs a frame in a fixed order: input, ads and clock, then the simulation, drawing, the scene's
 * clean-up, and last saving and scene loading. Frame drives it all; Simulate and FinishFrame work
 * on the scene that was active when the frame began, while Draw asks the loader for it and so can
 * also be called on its own. The window is asked for only when something is drawn.
 */
#include "engine/platform/MainLoop.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/services/Ads.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

MainLoop::MainLoop(Engine& engine, WindowSource window) : _engine(engine), _window(std::move(window)) {}

MainLoop::~MainLoop() { _engine.Use<SceneLoader>().Unload(); }

void MainLoop::Frame(double realSeconds, bool shown) {
  auto& loader = _engine.Use<SceneLoader>();
  // A scene must be active here. The reference is last used in FinishFrame, before Advance gets
  // its turn at the end.
  Scene& scene = *loader.Active();

  _engine.Use<Input>().BeginFrame();
  // Ads answer between frames, and go on answering while a card holds the game still: before the clock,
  // so that a card that stops it does so from this very frame.
  if (auto& ads = _engine.Use<Ads>(); ads.HasProvider()) ads.Provider().Pump();
  _engine.Use<Time>().BeginFrame(realSeconds);
  Simulate(scene);

  const std::vector<std::string> captures = _engine.Use<Screen>().TakeCaptures();
  if (shown || !captures.empty()) Draw();
  for (const std::string& path : captures) {
    if (!SaveDrawn(path)) LogError("Cannot write " + path);
  }

  FinishFrame(scene);
  auto& saves = _engine.Use<SavedValues>();
  saves.Tick(realSeconds);
  if (loader.Advance()) saves.Flush();
}

void MainLoop::Simulate(Scene& scene) {
  scene.Use<Ui>().Update();

  // May run no, one or several times in a frame. A scene without physics still gets its fixed
  // updates.
  while (_engine.Use<Time>().NextFixedStep()) {
    scene.RunFixedUpdates();
    if (auto* physics = scene.FindSystem<Physics>()) physics->Step();
  }

  scene.RunUpdates();
  scene.RunSequences();

  const auto& time = _engine.Use<Time>();
  scene.Use<NavMesh>().MoveAgents(time.Delta());
  if (auto* physics = scene.FindSystem<Physics>()) physics->Interpolate(time.FixedFraction());

  Animate(scene);

  scene.RunLateUpdates();
  CameraBrain::DriveAll(scene);

  // particles

  const Camera* listener = Camera::Drawing(scene);
  // Sound goes by real time, not the game's delta. With no camera drawing, the listener is a
  // default Transform.
  _engine.Use<Audio>().Update(_engine.Use<Time>().RealDelta(),
                              listener ? listener->Owner().World() : Transform{});
}

void MainLoop::FinishFrame(Scene& scene) {
  scene.RunEndOfFrameSequences();
  scene.RemoveDestroyed();
}

void MainLoop::Draw() {
  _window().MakeCurrent();
  _engine.Use<Renderer>().Draw(*_engine.Use<SceneLoader>().Active());

  // The interface goes on after the scene, so it lies on top. Window::Present is left to the
  // caller.
  _engine.Use<UiRenderer>().Draw(*_engine.Use<SceneLoader>().Active());
  _engine.Use<Renderer>().EndFrame();
}

bool MainLoop::SaveDrawn(const std::string& path) {
  return WritePng(path, _engine.Use<Renderer>().ReadScreen());
}

}  // namespace engine
