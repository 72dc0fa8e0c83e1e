/*
 * Breaks a text into lines for its box, and as long as they do not fit, shrinks the letters by a
 * twentieth and breaks it again. At the least size long words may be split, and what still sticks
 * out is cut off with an ellipsis. Widths are kept in ems, so they are multiplied by the size
 * before being compared with the box.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f;
constexpr char32_t kEllipsis = U'…';

TextLine Measured(Font& font, std::u32string letters) {
  float width = 0;
  for (const char32_t letter : letters) width += font.Advance(letter);
  return {std::move(letters), width};
}

// Breaks at spaces. A word longer than a line sticks out, unless `splitWords`.
std::vector<TextLine> BreakLines(Font& font, const std::u32string& letters, float ems, bool splitWords) {
  std::vector<TextLine> lines(1);
  for (const char32_t letter : letters) {
    if (letter == U'\n') lines.emplace_back();
    if (letter < U' ') continue;
    TextLine& line = lines.back();
    // With room for 6 ems and letters of 1 em each, "red foxes" overflows at the x: "red" stays,
    // "fo" moves to a new line and the x follows it.
    if (letter != U' ' && !line.letters.empty() && line.width + font.Advance(letter) > ems) {
      if (const std::size_t space = line.letters.rfind(U' '); space != std::u32string::npos) {
        TextLine rest = Measured(font, line.letters.substr(space + 1));
        line = Measured(font, line.letters.substr(0, space));
        // This may move the lines in memory, so the reference taken above must not be used
        // afterwards.
        lines.push_back(std::move(rest));
      } else if (splitWords) {
        lines.emplace_back();
      }
    }
    lines.back().letters += letter;
    lines.back().width += font.Advance(letter);
  }
  for (TextLine& line : lines) {
    line = Measured(font, line.letters.substr(0, line.letters.find_last_not_of(U' ') + 1));
  }
  return lines;
}

}  // namespace

TextBlock::TextBlock(std::string text, const TextStyle& style, Vec2 box)
    : size(style.size), _text(std::move(text)), _style(style), _box(box) {
  const std::u32string letters = DecodeUtf8(_text);
  const float least = style.size * style.leastScale;
  while (true) {
    // A size of 20 with a least scale of 0.9 is tried at 20, 19, 18.05 and 18.
    const bool lastTry = size <= least;
    const float ems = style.wrap ? box.x / size : std::numeric_limits<float>::max();
    lines = BreakLines(Font::Get(style.bold), letters, ems, lastTry);
    if (FitsBox()) return;
    if (lastTry) break;
    size = std::max(size * kShrinkStep, least);
  }
  CutShort();
}

// Colours, alignment and outline do not affect the breaking, so they are not compared.
bool TextBlock::IsFor(const std::string& text, const TextStyle& style, Vec2 box) const {
  return box == _box && style.size == _style.size && style.bold == _style.bold && style.wrap == _style.wrap &&
         style.leastScale == _style.leastScale && text == _text;
}

Vec2 TextBlock::Extent() const {
  const float width = std::ranges::max(lines, {}, &TextLine::width).width;
  return Vec2{width, 1 + static_cast<float>(lines.size() - 1) * Font::kLineHeight} * size;
}

bool TextBlock::FitsBox() const {
  const Vec2 extent = Extent();
  return extent.x <= _box.x + kSlack && extent.y <= _box.y + kSlack;
}

void TextBlock::CutShort() {
  fits = false;
  Font& font = Font::Get(_style.bold);
  // The first line needs one em and each further one a line height; at least one line is kept.
  const auto room = static_cast<std::size_t>(std::max(0.0f, _box.y / size - 1) / Font::kLineHeight) + 1;
  const bool dropsLines = lines.size() > room;
  if (dropsLines) lines.resize(room);
  for (TextLine& line : lines) {
    // After lines were dropped, the last one left gets an ellipsis even if it fits.
    if (line.width * size <= _box.x && !(dropsLines && &line == &lines.back())) continue;
    line.width += font.Advance(kEllipsis);
    for (; !line.letters.empty() && line.width * size > _box.x; line.letters.pop_back()) {
      line.width -= font.Advance(line.letters.back());
    }
    line.letters += kEllipsis;
  }
}

}  // namespace engine
