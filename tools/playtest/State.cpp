#include "playtest/State.h"

#include "engine/storage/SavedValues.h"
#include "playtest/Driver.h"

namespace playtest {

using namespace engine;

Json StateOf(Driver& driver) { return {{"scene", driver.SceneName()}}; }

Json Describe(const Object& object) {
  Json components = Json::array();
  for (const auto& component : object.Components()) components.push_back(component->Type().name);
  const Vec3 position = object.Position();
  return {{"position", {position.x, position.y, position.z}},
          {"yaw", object.Yaw()},
          {"active", object.IsActive()},
          {"tag", object.Tag()},
          {"components", components}};
}

}  // namespace playtest
