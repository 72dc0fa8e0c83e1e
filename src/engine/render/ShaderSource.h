// How a program's sources are put together before the graphics driver sees them, and the list of every
// program that the renderer builds, so that an independent compiler of the shading language can check each
// one as the driver will receive it. Needs no GL context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

// The source of assets/shaders/<file> after the version and precision lines and `defines`, with each
// `#include "other.glsl"` line replaced by that file.
std::string AssembleShader(std::string_view file, std::string_view defines);

// What a toon surface's program is built with.
struct SurfaceFeatures {
  // Shaded by the ground picture under it.
  bool ground = false;
  bool textured = false;
  Material::Mapping mapping = Material::Mapping::kUv;
  bool cutout = false;
  bool blended = false;
  bool shadowed = false;
};
std::string SurfaceDefines(const SurfaceFeatures& features);

// One program: its two stages' names under assets/shaders and the defines that they are built with.
struct ShaderVariant {
  std::string vertex;
  std::string fragment;
  std::string defines;

  auto operator<=>(const ShaderVariant&) const = default;
};
std::vector<ShaderVariant> ShaderVariants();

}  // namespace engine
