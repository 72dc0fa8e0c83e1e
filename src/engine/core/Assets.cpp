/*
 * Builds file paths from the running program's own directory, so the working directory does not
 * matter, and reads whole assets into strings.
 */
#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

const std::filesystem::path& ProgramDir() {
  // Linux's link to the running binary, read on the first call and kept.
  static const std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return dir;
}

}  // namespace

std::string AssetPath(std::string_view relative) { return ProgramDir() / "assets" / relative; }

std::string BakedPath(std::string_view relative) { return ProgramDir() / "baked" / relative; }

std::string ReadAsset(std::string_view relative) {
  std::ifstream file{AssetPath(relative), std::ios::binary};
  // Fail does not return, so a file that cannot be opened never passes for an empty one.
  if (!file) Fail("Missing game file: " + AssetPath(relative));
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace engine
