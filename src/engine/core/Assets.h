// The game's files lie beside the program: sources under assets/, what the build made of them under baked/.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string AssetPath(std::string_view relative);
std::string BakedPath(std::string_view relative);
// The whole of a file under assets/, which must exist.
std::string ReadAsset(std::string_view relative);

}  // namespace engine
