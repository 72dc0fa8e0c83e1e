// Every program that the renderer builds is checked by an independent compiler of the shading language, as
// the driver receives it: a driver stricter than the one the game was made on must accept it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ranges>

#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSource.h"
#include "playtest/Driver.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Debian's glslang-tools, which ./test installs.
constexpr const char* kCompiler = "glslangValidator";

void Write(const std::string& path, const std::string& text) { std::ofstream{path} << text; }

// The compiler's complaints about the two stages linked together, or empty if it accepts them.
std::string Complaints(const support::TempDir& folder, const ShaderVariant& variant) {
  const std::string vertex = folder / "program.vert";
  const std::string fragment = folder / "program.frag";
  const std::string report = folder / "report.txt";
  Write(vertex, AssembleShader(variant.vertex + ".vert", variant.defines));
  Write(fragment, AssembleShader(variant.fragment + ".frag", variant.defines));
  const std::string command =
      std::string{kCompiler} + " -l '" + vertex + "' '" + fragment + "' >'" + report + "' 2>&1";
  if (std::system(command.c_str()) == 0) return {};
  std::ifstream text{report};
  return std::string{std::istreambuf_iterator<char>{text}, {}};
}

TEST(Shaders, EveryVariantIsAcceptedByAnIndependentCompiler) {
  ASSERT_EQ(std::system((std::string{kCompiler} + " --version >/dev/null 2>&1").c_str()), 0)
      << kCompiler << " is missing: install glslang-tools";
  const support::TempDir folder;
  const std::vector<ShaderVariant> variants = ShaderVariants();
  EXPECT_GT(variants.size(), 60u);
  for (const ShaderVariant& variant : variants) {
    EXPECT_EQ(Complaints(folder, variant), "") << variant.vertex << "/" << variant.fragment << " with\n"
                                               << variant.defines;
  }
}

// The list above is the one the renderer draws from: drawing the places at every quality builds nothing else.
TEST(Shaders, TheRendererBuildsOnlyListedVariants) {
  for (const char* scene : {"School", "KillerRush", "MainMenu"}) {
    playtest::Driver driver{{.scene = scene, .width = 320, .height = 180}};
    for (int level = 0; level < Quality::kLevelCount; ++level) {
      driver.GetEngine().Use<Quality>().SetLevel(level);
      driver.Frame();
      driver.Loop().Draw();
    }
  }
  const std::vector<ShaderVariant> listed = ShaderVariants();
  const std::set<ShaderVariant> built = Shader::Built();
  EXPECT_GT(built.size(), 8u);
  for (const ShaderVariant& variant : built) {
    EXPECT_TRUE(std::ranges::binary_search(listed, variant))
        << variant.vertex << "/" << variant.fragment << " with\n"
        << variant.defines;
  }
}

}  // namespace
}  // namespace engine
