#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace app {
namespace {

constexpr int kLastPlayMode = 5;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

void ParseSize(const std::string& text, LaunchOptions& options) {
  std::istringstream in{text};
  char by = 0;
  in >> options.width >> by >> options.height;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (!in || !in.eof() || by != 'x' || !fits(options.width) || !fits(options.height)) {
    throw CLI::ValidationError("--size", "expected a size in pixels such as 1280x720");
  }
}

}  // namespace

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
  parser.add_option("--data-dir", options.dataDir, "Folder for saves and photos");
  parser.add_option("--scene", options.scene, "Scene to start in")->check([](const std::string& name) {
    return name.empty() ? "expected a scene's name" : "";
  });
  parser.add_option("--chapter", options.chapter, "Play mode: 1 to 3 the rivals, 4 custom, 5 free roam")
      ->check(CLI::Range(0, kLastPlayMode));
  parser.add_option("--locale", options.locale, "Language: en, pt-BR, es, fr, de or it");
  parser.add_option("--seed", options.seed, "Seed of the random numbers");
  parser.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { ParseSize(text, options); }, "Size in pixels, as WxH");
  parser.add_flag("--mobile", options.mobile, "Play as on a phone, with touch controls");
}

int RunProgram(CLI::App& parser, int argc, char** argv, const std::function<void()>& program) {
  try {
    parser.parse(argc, argv);
    program();
    return 0;
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const std::runtime_error& error) {
    std::cerr << parser.get_name() << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace app
