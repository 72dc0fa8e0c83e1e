#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Scheduler;

// Owns a set of objects and makes the calls that their components answer.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();

  const std::string& Name() const { return _name; }
  Engine& GetEngine() const { return _engine; }
  // True while the scene is being torn down: the time to tidy up, not to spawn.
  bool IsUnloading() const { return _unloading; }

  // A service of the app or a system of this scene.
  template <class T>
  T& Use() {
    if constexpr (std::is_base_of_v<SceneSystem, T>) {
      return _systems.Use<T>(*this);
    } else {
      return _engine.Use<T>();
    }
  }
  // The system if anything has used it yet, else null.
  template <class T>
  T* FindSystem() const {
    return _systems.Find<T>();
  }

  Object& Create(std::string name, const Vec3& position = Vec3{0});
  // Both build and place the copy before any of its components wake.
  Object& Instantiate(const Template& source, Object* parent = nullptr);
  Object& Instantiate(const Template& source, const Vec3& position, const Quat& rotation = kNoRotation,
                      Object* parent = nullptr);

  // Searches by tag and by type use an index, see active objects only and keep the order of creation.
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) const;

  template <class T>
  T* Find() const {
    for (Component* component : AllOf(TypeOf<T>())) {
      if (component->Owner().IsActive()) return static_cast<T*>(component);
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* component : AllOf(TypeOf<T>())) {
      if (component->Owner().IsActive()) found.push_back(static_cast<T*>(component));
    }
    return found;
  }

  // Every component of exactly that class, inactive ones included. Adding one invalidates iterators.
  const std::vector<Component*>& AllOf(const ComponentType& type) const;
  // A slow search, for tools. Prefers an active object to an inactive one of the same name.
  Object* FindNamed(std::string_view name) const;
  const std::vector<std::unique_ptr<Object>>& Objects() const { return _objects; }
  // Rises whenever an object moves or changes layer, so that whoever keeps copies of places and layers can
  // tell at a glance that none of them is out of date.
  std::uint64_t Changes() const { return _changes; }

  // The stages of a scene's life and of its frames, for the main loop.
  void Begin();
  void RunFixedUpdates();
  void RunUpdates();
  void RunSequences();
  void RunLateUpdates();
  void RunEndOfFrameSequences();
  void RemoveDestroyed();

 private:
  friend class Component;
  friend class Object;

  void Register(Component& component);
  void Retag(Object& object, std::string_view tag);
  // Has the components make their pending Awake, OnEnable and OnDisable calls, now or once building ends.
  void Refresh(std::vector<Component*> components);
  void SortByCallOrder(std::vector<Component*>& components) const;
  void RunStarts();
  void RunStage(bool ComponentType::*answers, void (Component::*call)());
  void Retire(const std::vector<Component*>& components);

  struct Bucket {
    const ComponentType* type = nullptr;
    std::size_t rank = 0;
    std::vector<Component*> components;
  };

  Engine& _engine;
  std::string _name;
  Registry<SceneSystem> _systems;
  std::unique_ptr<Scheduler> _scheduler;
  std::vector<std::unique_ptr<Object>> _objects;
  // By ComponentType::index, and in call order.
  std::vector<std::unique_ptr<Bucket>> _buckets;
  std::vector<Bucket*> _callOrder;
  std::map<std::string, std::vector<Object*>, std::less<>> _tagged;
  std::vector<Component*> _unrefreshed;
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  std::uint64_t _nextSerial = 1;
  std::uint64_t _changes = 0;
  int _buildDepth = 1;
  bool _unloading = false;
};

template <class T>
T& Component::Use() const {
  return _scene->Use<T>();
}

template <class T>
T* Component::Get() const {
  return _owner->Get<T>();
}

template <class T>
T& Component::Require() const {
  return _owner->Require<T>();
}

}  // namespace engine
