#pragma once

#include <string>
#include <vector>

namespace app {

// The classes whose order matters, within each stage of starting and of a frame. All others follow by name.
std::vector<std::string> CallOrder();

}  // namespace app
