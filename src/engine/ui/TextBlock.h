#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace engine {

struct TextLine {
  std::u32string letters;
  // In ems.
  float width = 0;
};

// A text broken into lines, and shrunk if need be, for one box.
struct TextBlock {
  TextBlock(std::string text, const TextStyle& style, Vec2 box);

  bool IsFor(const std::string& text, const TextStyle& style, Vec2 box) const;
  // The width and height that the lines take up.
  Vec2 Extent() const;

  std::vector<TextLine> lines;
  float size = 0;
  // When false, the lines have been cut short with an ellipsis.
  bool fits = true;

 private:
  bool FitsBox() const;
  void CutShort();

  std::string _text;
  TextStyle _style;
  Vec2 _box;
};

}  // namespace engine
