/*
 * Holds scene builders by name, the playing scene and at most one pending build. A request creates
 * the new scene with its builder still suspended, replacing an earlier request; Advance then
 * either takes one step or finishes the build and switches.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

struct SceneLoader::Pending {
  std::unique_ptr<Scene> scene;
  // Declared after the scene so that it is destroyed first, while the scene its coroutine refers
  // to still exists.
  SceneBuild build;
  bool inSteps;
};

SceneLoader::SceneLoader(Engine& engine) : Service(engine) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(std::string name, Builder builder) {
  _builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneLoader::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : _builders) names.push_back(entry.first);
  return names;
}

void SceneLoader::Load(std::string_view name) { Request(name, false); }

void SceneLoader::Reload() { Load(_active->Name()); }

void SceneLoader::LoadInSteps(std::string_view name) { Request(name, true); }

void SceneLoader::Request(std::string_view name, bool inSteps) {
  const auto builder = _builders.find(name);
  if (builder == _builders.end()) {
    LogError("No scene is named " + std::string(name));
    return;
  }
  auto scene = std::make_unique<Scene>(GetEngine(), builder->first);
  SceneBuild build = builder->second(*scene);
  _pending = std::make_unique<Pending>(std::move(scene), std::move(build), inSteps);
}

// A build that has yielded 0.6 reports 0.54.
float SceneLoader::Progress() const { return _pending ? _pending->build.Progress() * kReadyProgress : 1; }

bool SceneLoader::Advance() {
  if (!_pending) return false;
  if (_pending->inSteps && !_pending->build.IsDone()) {
    _pending->build.Step();
    return false;
  }

  // Taken out first, so that a load requested while the old scene is torn down or the new one
  // begins is kept for the next call.
  const std::unique_ptr<Pending> next = std::move(_pending);
  _active.reset();
  while (!next->build.IsDone()) next->build.Step();
  _active = std::move(next->scene);
  ++_loadCount;
  Log("Scene " + _active->Name() + " begins");
  _active->Begin();
  return true;
}

void SceneLoader::Unload() {
  _active.reset();
  _pending.reset();
}

}  // namespace engine
