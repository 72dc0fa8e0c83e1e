#include "playtest/Driver.h"

namespace playtest {

void Driver::GoTo(const std::string&, float) { throw Error("the scene has no navigation mesh"); }

}  // namespace playtest
