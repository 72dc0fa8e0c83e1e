#pragma once

#include <string>

namespace playtest {

class Driver;

// Carries out one line of a script and gives the answer, one line of JSON.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace playtest
