#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes that are no valid UTF-8 each become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace engine
