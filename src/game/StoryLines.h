// The story is written in three languages, and a scene holds one list of lines for each; every other
// language hears it in English.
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

// Line `index` in the language of `locale`, or in English where that language has no line of its own, so
// that no one watches a blank box while the voice speaks. Null only past the end of the English list.
inline const std::string* StoryLine(std::string_view locale, int index, const LineList& english,
                                    const LineList& portuguese, const LineList& spanish) {
  const auto lineOf = [index](const LineList& lines) {
    return index >= 0 && index < std::ssize(lines) ? &lines[static_cast<std::size_t>(index)] : nullptr;
  };
  const LineList* own = locale == language::kPortuguese ? &portuguese
                        : locale == language::kSpanish  ? &spanish
                                                        : nullptr;
  const std::string* line = own ? lineOf(*own) : nullptr;
  return line ? line : lineOf(english);
}

}  // namespace game
