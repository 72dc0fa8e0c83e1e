#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneBuild.h"
#include "engine/core/Service.h"

namespace engine {

// Knows the scenes by name and holds the one that is playing.
class SceneLoader final : public Service {
 public:
  using Builder = std::function<SceneBuild(Scene&)>;

  // What Progress() reports once a scene is built and only the switch to it remains.
  static constexpr float kReadyProgress = 0.9f;

  explicit SceneLoader(Engine& engine);
  ~SceneLoader() override;

  void Register(std::string name, Builder builder);
  bool Knows(std::string_view name) const { return _builders.contains(name); }
  // Every scene that can be loaded, in alphabetical order.
  std::vector<std::string> Names() const;

  // Switches at the end of this frame. The last request wins; an unknown name is logged and ignored.
  void Load(std::string_view name);
  void Reload();
  // Builds the scene a step each frame while the current one plays on, then switches.
  void LoadInSteps(std::string_view name);
  bool IsLoading() const { return _pending != nullptr; }
  float Progress() const;

  // Null before the first load.
  Scene* Active() const { return _active.get(); }
  // Counts the switches, so that a reload can be told from no change.
  int LoadCount() const { return _loadCount; }

  // Carries a requested load forward. True when the scene was switched.
  bool Advance();
  void Unload();

 private:
  struct Pending;

  void Request(std::string_view name, bool inSteps);

  std::map<std::string, Builder, std::less<>> _builders;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Pending> _pending;
  int _loadCount = 0;
};

}  // namespace engine
