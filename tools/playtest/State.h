// What the driver reports about the game, as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

namespace playtest {

class Driver;
using Json = nlohmann::ordered_json;

// The scene, the day, the interface, saved values, the player and the students. A dead student also has a
// "body": "limbs", the position of each, the hips first, and "resting", whether every one has come to rest.
Json StateOf(Driver& driver);
Json Describe(const engine::Object& object);

}  // namespace playtest
