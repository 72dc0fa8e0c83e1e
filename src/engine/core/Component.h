#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;
class Object;
class Scene;

// What the scene knows about one class of component: its name, and which calls it answers.
struct ComponentType {
  ComponentType(const std::type_info& info, bool fixedUpdates, bool updates, bool lateUpdates,
                bool hearsTriggers = true, bool posesBones = true);

  // The class name without its namespace.
  std::string name;
  std::size_t index;
  bool fixedUpdates;
  bool updates;
  bool lateUpdates;
  // Whether it answers any of the trigger calls, which a crowd in its volumes makes by the thousand.
  bool hearsTriggers;
  // Whether it answers the animator's call to pose bones, which every animated character makes each frame.
  bool posesBones;
};

// A piece of behaviour on an object. Subclasses are `final` where they can be, which makes finding them
// cheap, and override the calls below as public members. Constructors touch nothing but their own fields: a
// scene is built while the one before it is still playing.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // The first stage of starting: once, when the object is first active, even if this is switched off.
  virtual void Awake() {}
  // The second stage: once, after every pending Awake and before the first update while switched on.
  virtual void Start() {}
  // Whenever IsLive() changes, the first activation and destruction included.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. Everything destroyed along with it can still be reached.
  virtual void OnDestroy() {}

  // While live: each physics step, each frame, and each frame after animation.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

  // These reach every component of an active object, switched on or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnAnimationEvent(std::string_view /*name*/) {}

  // While live: the moment for setting the look-at of the animator on the same object.
  virtual void OnAnimatorIK() {}

  Object& Owner() const { return *_owner; }
  Scene& GetScene() const { return *_scene; }
  const ComponentType& Type() const { return *_type; }

  // A service of the app or a system of this scene. Defined, like the next two, in Scene.h.
  template <class T>
  T& Use() const;
  // Another component of the same object, or null.
  template <class T>
  T* Get() const;
  // Another component of the same object that must be there.
  template <class T>
  T& Require() const;

  // Game time that this frame, or this physics step, covers.
  float DeltaTime() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Switched on, on an active object of a running scene.
  bool IsLive() const { return _live; }
  // Removes this component at the end of the frame. Safe to repeat.
  void Destroy();

  // Runs the sequence to its first wait at once. It goes on while this component is switched off and ends
  // when the object is deactivated; on an inactive object it does not start.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();

 private:
  friend class Object;
  friend class Scene;

  // Makes the Awake, OnEnable and OnDisable calls that the current switches call for.
  void Refresh();

  Object* _owner = nullptr;
  Scene* _scene = nullptr;
  const ComponentType* _type = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _live = false;
  bool _started = false;
  bool _doomed = false;
  bool _dying = false;
  bool _hasSequences = false;
};

template <class T>
const ComponentType& TypeOf() {
  using Inherited = void (Component::*)();
  using InheritedTrigger = void (Component::*)(Collider&);
  static const ComponentType type{typeid(T),
                                  !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                                  !std::is_same_v<decltype(&T::Update), Inherited>,
                                  !std::is_same_v<decltype(&T::LateUpdate), Inherited>,
                                  !std::is_same_v<decltype(&T::OnTriggerEnter), InheritedTrigger> ||
                                      !std::is_same_v<decltype(&T::OnTriggerStay), InheritedTrigger> ||
                                      !std::is_same_v<decltype(&T::OnTriggerExit), InheritedTrigger>,
                                  !std::is_same_v<decltype(&T::OnAnimatorIK), Inherited>};
  return type;
}

// The component as a T, or null when it is something else.
template <class T>
T* As(Component& component) {
  if constexpr (std::is_final_v<T>) {
    return &component.Type() == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

}  // namespace engine
