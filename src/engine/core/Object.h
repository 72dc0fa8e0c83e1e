#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr std::string_view kUntagged = "Untagged";

// A node of a scene: a name, a tag, a layer, a place in the world, children and components.
// Make one with Scene::Create or AddChild.
class Object final : public Tracked {
 public:
  Scene& GetScene() const { return _scene; }
  // Rises in the order of creation within a scene; sort by it where an order must not vary between runs.
  std::uint64_t Serial() const { return _serial; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  void SetTag(std::string_view tag);
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerWithChildren(int layer);

  // The object's own switch, and whether it and all its ancestors are switched on.
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  // Removes the object and its children at the end of the frame. Safe to repeat.
  void Destroy();

  Object* Parent() const { return _parent; }
  const std::vector<Object*>& Children() const { return _children; }
  Object& Child(std::size_t index) const { return *_children.at(index); }
  Object& AddChild(std::string name, const Vec3& localPosition = Vec3{0});
  // Becomes the last child of `parent`, or a root. The local transform is kept.
  void SetParent(Object* parent);
  // The first object of that name below this one, depth first, or null.
  Object* FindBelow(std::string_view name) const;
  // True for the ancestor itself too.
  bool IsWithin(const Object& ancestor) const;

  const Transform& Local() const { return _local; }
  const Vec3& LocalPosition() const { return _local.position; }
  const Quat& LocalRotation() const { return _local.rotation; }
  void SetLocal(const Transform& local);
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  const Transform& World() const {
    if (_worldStale) ComputeWorld();
    return _world;
  }
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  float Yaw() const { return YawOf(Forward()); }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  // Points the forward axis at a world point, pitch included. Does nothing for its own position.
  void LookAt(const Vec3& point);
  // Differs from its earlier value whenever this object or an ancestor has been moved since.
  std::uint32_t WorldVersion() const {
    World();
    return _worldVersion;
  }

  // While a scene or a template is being built the component wakes afterwards, so its fields can be filled
  // in first; at any other time it wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, TypeOf<T>());
    return *component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Those of its components that answer the trigger calls, in the same order: a crowd's volumes are busy, and
  // most of a student's components, and all of her bones', have nothing to say to them.
  const std::vector<Component*>& TriggerHearers() const { return _triggerHearers; }
  // Likewise those that answer the animator's call to pose bones.
  const std::vector<Component*>& BonePosers() const { return _bonePosers; }

  template <class T>
  T* Get() const {
    if constexpr (std::is_final_v<T>) {
      // Only the list of types is read, which a crowd's hundreds of lookups a frame find close at hand.
      const auto found = std::ranges::find(_types, &TypeOf<T>());
      if (found == _types.end()) return nullptr;
      return static_cast<T*>(_components[static_cast<std::size_t>(found - _types.begin())].get());
    } else {
      for (const auto& component : _components) {
        if (T* found = As<T>(*component)) return found;
      }
      return nullptr;
    }
  }

  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) FailOnMissing(typeid(T));
    return *found;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    Collect(found, false);
    return found;
  }

  // The searches in children begin with this object, go depth first and include inactive objects.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const Object* child : _children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found, true);
    return found;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

 private:
  friend class Scene;

  Object(Scene& scene, std::string name, std::uint64_t serial);

  template <class T>
  void Collect(std::vector<T*>& found, bool withChildren) const {
    for (const auto& component : _components) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
    if (!withChildren) return;
    for (const Object* child : _children) child->Collect(found, true);
  }

  void Attach(Component* component, const ComponentType& type);
  void DropDying();
  [[noreturn]] void FailOnMissing(const std::type_info& type) const;
  void ComputeWorld() const;
  void MarkMoved();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  Transform _local;
  mutable Transform _world;
  mutable std::uint32_t _worldVersion = 0;
  mutable bool _worldStale = true;
  bool _activeSelf = true;
  bool _active = true;
  bool _doomed = false;
  int _layer = kDefaultLayer;
  Object* _parent = nullptr;
  std::vector<Object*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // The type of each component, in the same order.
  std::vector<const ComponentType*> _types;
  std::vector<Component*> _triggerHearers;
  std::vector<Component*> _bonePosers;
  Scene& _scene;
  std::uint64_t _serial;
  std::string _name;
  std::string _tag{kUntagged};
};

// Builds one fresh copy of something that is spawned during play, and returns its root.
using Template = std::function<Object&(Scene&)>;

}  // namespace engine
