/*
 * Resolves the phrase on each call, so Arrange notices changed wording. A rebuild frees the kept
 * block unless something else holds it.
 */
#include "engine/ui/Label.h"

#include "engine/core/Scene.h"
#include "engine/ui/TextBlock.h"

namespace engine {

const std::string& Label::Text() const { return _text.Resolve(GetScene().GetEngine()); }

const TextBlock& Label::Arrange(Vec2 box) const {
  const std::string& text = Text();
  if (!_block || !_block->IsFor(text, style, box)) _block = std::make_shared<TextBlock>(text, style, box);
  return *_block;
}

}  // namespace engine
