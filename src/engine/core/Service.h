// The engine's facilities come in two lifetimes. Both are reached with Use<T>() and made on first use.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Scene;

// Lasts for the run of the app: input, saved values, sound. Constructed from an Engine&.
class Service {
 public:
  explicit Service(Engine& engine) : _engine(engine) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  Engine& GetEngine() const { return _engine; }

 private:
  Engine& _engine;
};

// Lasts as long as one scene and outlives its objects: the physics world, the navigation mesh.
// Constructed from a Scene&.
class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : _scene(scene) {}
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;
  virtual ~SceneSystem() = default;

  Scene& GetScene() const { return _scene; }

 private:
  Scene& _scene;
};

// Holds one instance of each type that was asked for, and destroys them in the reverse order of creation,
// so each outlives whatever used it while being constructed.
template <class Base>
class Registry {
 public:
  Registry() = default;
  ~Registry() {
    while (!_owned.empty()) _owned.pop_back();
  }

  template <class T>
  T* Find() const {
    const std::size_t index = IndexOf<T>();
    return index < _byType.size() ? static_cast<T*>(_byType[index]) : nullptr;
  }

  template <class T, class Owner>
  T& Use(Owner& owner) {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_unique<T>(owner);
    T& result = *made;
    Keep(IndexOf<T>(), std::move(made));
    return result;
  }

 private:
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = typeCount++;
    return index;
  }

  void Keep(std::size_t index, std::unique_ptr<Base> made) {
    if (index >= _byType.size()) _byType.resize(index + 1);
    _byType[index] = made.get();
    _owned.push_back(std::move(made));
  }

  static inline std::size_t typeCount = 0;
  std::vector<Base*> _byType;
  std::vector<std::unique_ptr<Base>> _owned;
};

}  // namespace engine
