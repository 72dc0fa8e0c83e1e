#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  app::LaunchOptions options{.dataDir = engine::Application::DefaultDataDir("vantrel"),
                             .seed = std::random_device{}(),
                             .sound = engine::EngineConfig::Sound::kDevice};
  CLI::App parser{"A stealth game about a school day by the sea.", "vantrel"};
  parser.set_version_flag("--version", std::string(engine::Application::Version()));
  app::AddLaunchOptions(parser, options);
  return app::RunProgram(parser, argc, argv, [&] { app::App{options}.Play(); });
}
