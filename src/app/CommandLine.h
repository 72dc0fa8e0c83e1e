#pragma once

#include <functional>

#include "app/App.h"

namespace CLI {
class App;
}

namespace app {

// The options that the game and its tools have in common.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

// Parses the command line and runs the program. Whatever goes wrong is told in one line, with exit code 1.
int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<void()>& program);

}  // namespace app
