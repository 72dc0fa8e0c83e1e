/*
 * Puts shader text together and lists the variants that can be asked for. SurfaceDefines turns
 * feature flags into define lines, and AssembleShader sets such lines between the preamble and the
 * file's text. ShaderVariants runs every mix of features through SurfaceDefines, so its entries
 * match that function's text exactly.
 */
#include "engine/render/ShaderSource.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";

// Calls itself for each include, so nested ones are expanded too, and a file included twice is
// pasted twice.
std::string ReadSource(const std::string& file) {
  std::istringstream lines{ReadAsset("shaders/" + file)};
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    // Only an include at the very start of its line is expanded; an indented one passes through as
    // text.
    const bool includes = line.starts_with(kInclude);
    source +=
        includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
  }
  return source;
}

const char* MappingDefines(Material::Mapping mapping) {
  switch (mapping) {
    case Material::Mapping::kDecal:
      return "#define OVERLAY\n";
    case Material::Mapping::kProjected:
      return "#define OVERLAY\n#define PROJECTED\n";
    case Material::Mapping::kWorld:
      return "#define TILED\n";
    default:
      return "";
  }
}

// The programs that are built with no choice of features.
const ShaderVariant kFixedVariants[] = {
    {"interface", "interface", ""},
    {"sprite", "sprite", ""},
    {"sky", "sky", ""},
    {"depth", "depth", ""},
    {"outline", "outline", ""},
    {"water", "water", ""},
    {"finish", "finish", ""},
    {"finish", "finish", "#define FOCUS\n"},
};
constexpr Material::Mapping kMappings[] = {Material::Mapping::kUv, Material::Mapping::kDecal,
                                           Material::Mapping::kProjected, Material::Mapping::kWorld};

}  // namespace

std::string AssembleShader(std::string_view file, std::string_view defines) {
  // GLSL ES wants #version on the first line, so the defines can only follow the preamble.
  return std::string{kPreamble}.append(defines).append(ReadSource(std::string{file}));
}

// Variants are compared as text, so the fixed order of the lines matters: the same features must
// give the same string.
std::string SurfaceDefines(const SurfaceFeatures& features) {
  std::string defines = features.ground ? "#define GROUND\n" : "";
  // Without a texture the mapping is left out, so all four mappings give the same string.
  if (features.textured) defines.append("#define TEXTURED\n").append(MappingDefines(features.mapping));
  if (features.cutout) defines += "#define CUTOUT\n";
  if (features.blended) defines += "#define BLENDED\n";
  if (features.shadowed) defines += "#define SHADOWED\n";
  return defines;
}

std::vector<ShaderVariant> ShaderVariants() {
  std::vector<ShaderVariant> variants{std::begin(kFixedVariants), std::end(kFixedVariants)};
  for (int bits = 0; bits < 1 << 5; ++bits) {
    for (const Material::Mapping mapping : kMappings) {
      const SurfaceFeatures features{.ground = (bits & 1) != 0,
                                     .textured = (bits & 2) != 0,
                                     .mapping = mapping,
                                     .cutout = (bits & 4) != 0,
                                     .blended = (bits & 8) != 0,
                                     .shadowed = (bits & 16) != 0};
      variants.push_back({"toon", "toon", SurfaceDefines(features)});
    }
  }
  // Unique drops only neighbours that are equal, hence the sort. The 32 flag mixes times 4
  // mappings make 128 entries; the 16 mixes without a texture shrink to one each, leaving 80, plus
  // the 8 fixed ones.
  std::ranges::sort(variants);
  const auto [from, to] = std::ranges::unique(variants);
  variants.erase(from, to);
  return variants;
}

}  // namespace engine
