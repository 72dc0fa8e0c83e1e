// The developer's log, on standard error. Lines are plain text, never format strings.
#pragma once

#include <string_view>

namespace engine {

// Left out unless VANTREL_LOG=debug is set.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Stops the program over a mistake in the code or in a scene, never over bad input.
[[noreturn]] void Fail(std::string_view reason);

}  // namespace engine
