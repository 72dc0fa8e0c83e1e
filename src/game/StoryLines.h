// The story is written in three languages, and a scene holds one list of lines for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

using LineList = std::vector<std::string>;

namespace language {
inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kPortuguese = "pt-BR";
inline constexpr std::string_view kSpanish = "es";
}  // namespace language

// Line `index` in the language of `locale`. Null for any other language, and past the end of its list.
inline const std::string* StoryLine(std::string_view locale, int index, const LineList& english,
                                    const LineList& portuguese, const LineList& spanish) {
  const LineList* lines = locale == language::kEnglish      ? &english
                          : locale == language::kPortuguese ? &portuguese
                          : locale == language::kSpanish    ? &spanish
                                                            : nullptr;
  return lines && index >= 0 && index < std::ssize(*lines) ? &(*lines)[index] : nullptr;
}

}  // namespace game
