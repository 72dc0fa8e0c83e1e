/*
 * Answers questions about the app from the version macro, the environment and the engine's config,
 * and passes web links to whatever browser callback has been set.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Environment(const std::string& name) {
  // getenv gives null for an unset variable, so unset and empty look the same to callers.
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

}  // namespace

std::string_view Application::Version() { return VANTREL_VERSION; }

std::string Application::Setting(std::string_view name) {
  return Environment("VANTREL_" + std::string(name));
}

std::string Application::DefaultDataDir(std::string_view app) {
  std::string base = Environment("XDG_DATA_HOME");
  if (base.empty()) base = Environment("HOME") + "/.local/share";
  return base + "/" + std::string(app);
}

bool Application::IsMobile() const { return GetEngine().Config().mobile; }

bool Application::IsAuthoring() const { return GetEngine().Config().authoring; }

const std::string& Application::DataDir() const { return GetEngine().Config().dataDir; }

void Application::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    LogWarning("Not a web link: " + url);
    return;
  }
  // Calling an empty std::function would throw, so with no browser set the link is dropped.
  if (browser) browser(url);
}

}  // namespace engine
