#include "playtest/Driver.h"

namespace playtest {

void Driver::Click(const std::string&) { throw Error("the scene has no controls"); }

void Driver::Action(const std::string&, bool) { throw Error("the scene has no controls"); }

}  // namespace playtest
