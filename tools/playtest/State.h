// What the driver reports about the game, as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

namespace playtest {

class Driver;
using Json = nlohmann::ordered_json;

Json StateOf(Driver& driver);
Json Describe(const engine::Object& object);

}  // namespace playtest
