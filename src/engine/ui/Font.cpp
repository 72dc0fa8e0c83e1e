/*
 * Opens the typeface's two weights with FreeType, measures letters and paints them as pictures.
 * Both weights share one library handle, started on first use. Advance works in font units and
 * caches its results, while Paint sets the face's size on each call and keeps no picture.
 */
#include "engine/ui/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "/usr/share/fonts/opentype/mplus/";

FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) Fail("Cannot start FreeType");
    return made;
  }();
  return library;
}

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces the glyph with its outer border, freeing the old one, hence the reference. Without a
// stroker the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  Pixels pixels{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), kWhite};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // Rows are pitch bytes apart, which can be more than the width. Each byte is a pixel's
      // coverage and becomes its alpha.
      pixels.bytes[(y * pixels.width + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    }
  }
  return {std::move(pixels), {glyph.left, glyph.top}};
}

}  // namespace

Font::Font(const char* file) {
  const std::string path = std::string{kFolder} + file;
  if (FT_New_Face(Library(), path.c_str(), 0, &_face) != 0) {
    Fail("Cannot read " + path + ": install the package fonts-mplus");
  }
}

// The first call opens both files, whichever weight it asks for.
Font& Font::Get(bool bold) {
  static Font regular{"Mplus2-Medium.otf"};
  static Font heavy{"Mplus2-ExtraBold.otf"};
  return bold ? heavy : regular;
}

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = _advances.try_emplace(letter);
  if (isNew) {
    // Stays 0 if FreeType has no answer, and that 0 is cached too. An advance of 600 in a face of
    // 1000 units per em gives 0.6.
    FT_Fixed advance = 0;
    FT_Get_Advance(_face, FT_Get_Char_Index(_face, letter), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / _face->units_per_EM;
  }
  return entry->second;
}

GlyphPicture Font::Paint(char32_t letter, float pixelSize, float grow) {
  FT_Glyph glyph = nullptr;
  // With no resolution given FreeType assumes 72 dpi, where a point is a pixel. Hinting and
  // embedded bitmaps are off, so the outline keeps its shape and Grow has one to stroke.
  if (FT_Set_Char_Size(_face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
      FT_Load_Char(_face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(_face->glyph, &glyph) != 0) {
    return {};
  }
  if (grow > 0) Grow(glyph, grow);
  GlyphPicture picture;
  // On success the glyph is swapped for a bitmap glyph, so the cast holds only in here. On failure
  // the old glyph remains, and either way one is left to free.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace engine
