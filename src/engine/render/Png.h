#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

std::optional<Pixels> ReadPng(const std::string& path);
// Width and height, without decoding the picture.
std::optional<glm::ivec2> ReadPngSize(const std::string& path);
[[nodiscard]] bool WritePng(const std::string& path, const Pixels& pixels);

}  // namespace engine
