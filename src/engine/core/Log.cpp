/*
 * Sends each line through one spdlog logger on standard error, which is built at the first write.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace engine {
namespace {

spdlog::logger MakeLogger() {
  spdlog::logger logger{"vantrel", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  const char* level = std::getenv("VANTREL_LOG");
  // Without the variable, warnings and worse are shown; a level name that spdlog does not know
  // turns the log off.
  logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
  logger.set_pattern("%T %l: %v");
  return logger;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
  static spdlog::logger logger = MakeLogger();
  // The length goes along because a string_view need not end in a null character.
  logger.log(level, spdlog::string_view_t{line.data(), line.size()});
}

}  // namespace

void Log(std::string_view line) { Write(spdlog::level::debug, line); }

void LogWarning(std::string_view line) { Write(spdlog::level::warn, line); }

void LogError(std::string_view line) { Write(spdlog::level::err, line); }

void Fail(std::string_view reason) {
  Write(spdlog::level::critical, reason);
  std::abort();
}

}  // namespace engine
