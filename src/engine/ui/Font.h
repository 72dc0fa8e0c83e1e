#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace engine {

struct GlyphPicture {
  // White, with the letter's shape in its alpha.
  Pixels pixels;
  // From the pen to the picture's top left corner, y up.
  Vec2 corner{0};
};

// One weight of the interface's typeface. A letter that it lacks is shown as its placeholder box.
class Font {
 public:
  // In ems.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kCapHeight = 0.73f;

  static Font& Get(bool bold);

  // How far the letter moves the pen, in ems.
  float Advance(char32_t letter);
  // `grow` fattens the letter by that many pixels all round, for an outline.
  GlyphPicture Paint(char32_t letter, float pixelSize, float grow);

 private:
  explicit Font(const char* file);

  FT_FaceRec_* _face = nullptr;
  std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
