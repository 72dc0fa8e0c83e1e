// Reading the fields of the game's components by their class names. The driver looks at many rules but runs
// none of them, so it takes them this way rather than by type, which would pull each rule's code into every
// program that links the driver.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace playtest {

// The component of class T on the object, or null. `className` is T's name without its namespace.
template <class T>
const T* Peek(const engine::Object& object, std::string_view className) {
  static_assert(std::is_final_v<T>, "only a final class is certain to be the one named");
  for (const auto& component : object.Components()) {
    if (component->Type().name == className) return static_cast<const T*>(component.get());
  }
  return nullptr;
}

// Those on the scene's active objects, in the order of creation.
template <class T>
std::vector<const T*> PeekAll(const engine::Scene& scene, std::string_view className) {
  std::vector<const T*> found;
  for (const auto& object : scene.Objects()) {
    if (!object->IsActive()) continue;
    if (const T* component = Peek<T>(*object, className)) found.push_back(component);
  }
  return found;
}

}  // namespace playtest
