#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Phrase.h"

namespace engine {

struct TextBlock;

// Lengths are in canvas units.
struct TextStyle {
  float size = 24;
  Color color = kWhite;
  bool bold = false;
  // The point of the box toward which the text gathers.
  Vec2 align{0.5f};
  Color outline{0};
  float outlineWidth = 0;
  bool underline = false;
  bool wrap = true;
  // Text that doesn't fit shrinks, down to this share of its size.
  float leastScale = 0.6f;
};

// UTF-8 text in the object's box. It is only ever text: no character but the line break means anything.
class Label final : public Component {
 public:
  const std::string& Text() const;
  void SetText(Phrase text) { _text = std::move(text); }

  // The text broken into lines for a box of that size. Kept until something changes.
  const TextBlock& Arrange(Vec2 box) const;

  TextStyle style;

 private:
  Phrase _text;
  mutable std::shared_ptr<const TextBlock> _block;
};

}  // namespace engine
