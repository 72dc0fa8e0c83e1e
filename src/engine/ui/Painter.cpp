/*
 * Collects quads in one vertex list and sends them to OpenGL when the texture changes, when the
 * atlas must be emptied and at the end. Shapes need no texture, so they join whichever batch is
 * open, while drawings and letters are painted once into the atlas and found there again by a key
 * that holds their size. Drawing calls belong between Begin, which sets the GL state and the
 * canvas scale, and End, which sends what is left. Quads keep the order of the calls, so later
 * ones cover earlier ones.
 */
#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

namespace engine {
namespace {

// Two triangles, as fractions of a box.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
constexpr Color kShadow = Rgb(0x2A1030, 0.3f);
// How far a shadow drops, as a share of its reach.
constexpr float kShadowDrop = 0.35f;
// In pixels a side; a larger drawing is painted at this size and stretched by its quad.
constexpr float kLargestPainting = 1000;
// Something that grows or shrinks is painted afresh only at these multiples of its size.
constexpr float kRepaintStep = 1.5f;
// In ems.
constexpr float kUnderlineDrop = 0.18f;
constexpr float kUnderlineWeight = 0.07f;

// The blending set in Begin adds colours as they are, so they must already carry their opacity:
// white at 0.5 becomes 0.5 in all four channels.
Color Premultiplied(const Color& color) { return {Vec3{color} * color.w, color.w}; }

// Only the ratio of the proportions counts. A 200 by 100 frame with proportions 1 by 1 becomes 100
// by 100, its origin 50 units further right.
Frame Letterboxed(Frame frame, Vec2 proportions) {
  const Vec2 fit = frame.size / proportions;
  const Vec2 size = proportions * std::min(fit.x, fit.y);
  frame.origin = frame.ToScreen((frame.size - size) / 2.0f);
  frame.size = size;
  return frame;
}

}  // namespace

Painter::Painter(Renderer& renderer) : _renderer(renderer) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_buffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  GLuint location = 0;
  std::size_t offset = 0;
  // The float counts of Vertex's fields in order, giving offsets 0, 8, 16, 32, 48 and 64 bytes. A
  // change to Vertex must be repeated here.
  for (const int floats : {2, 2, 4, 4, 4, 1}) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
    offset += floats * sizeof(float);
  }
}

void Painter::Begin(Vec2 screen, float canvasScale) {
  _canvasScale = canvasScale;
  // Starting on the atlas lets the first shapes share a batch with the letters and drawings after
  // them.
  _texture = _atlas.GlTexture();
  _shader.Use();
  _shader.Set("uScreen", screen);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vertexArray);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::End() {
  Flush();
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void Painter::Flush() {
  if (_vertices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  _renderer.Stats().triangles += static_cast<int>(_vertices.size() / 3);
  _renderer.Stats().batches += 1;
  _vertices.clear();
}

void Painter::DrawShape(const Frame& frame, const Shape& shape, const Color& tint) {
  if (shape.fill.w <= 0 && shape.outline.w <= 0 && !shape.fillBottom) return;
  if (shape.shadow > 0) {
    Frame dropped = frame;
    // From canvas units to pixels: a shadow of 10 at scale 2 reaches 20 pixels and drops by 7. The
    // drop is along the screen's y, so it ignores the frame's roll.
    const float reach = shape.shadow * glm::length(frame.up);
    dropped.origin.y -= reach * kShadowDrop;
    AddRoundedQuad(dropped, {.fill = kShadow, .radius = shape.radius}, tint, 2 * reach);
  }
  AddRoundedQuad(frame, shape, tint, 1);
}

void Painter::AddRoundedQuad(const Frame& frame, const Shape& shape, const Color& tint, float softness) {
  const Vec2 scale{glm::length(frame.right), glm::length(frame.up)};
  const Vec2 half = frame.size * scale / 2.0f;
  // Also keeps a frame scaled to nothing from causing a division by zero below.
  if (half.x <= 0 || half.y <= 0) return;
  // The radius is capped at half the shorter side: on a 100 by 40 box at scale 1, a radius of 30
  // becomes 20.
  const Vec4 measures{half, std::min({shape.radius * scale.y, half.x, half.y}), shape.outlineWidth * scale.y};
  for (const Vec2& corner : kCorners) {
    // The quad reaches half the softness beyond the box on each side, to leave room for the fading
    // edge.
    const Vec2 point = (corner * 2.0f - 1.0f) * (half + softness / 2);
    const Color fill = corner.y == 0 ? shape.fillBottom.value_or(shape.fill) : shape.fill;
    _vertices.push_back({frame.ToScreen((point + half) / scale), point, Premultiplied(fill * tint),
                         Premultiplied(shape.outline * tint), measures, softness});
  }
}

void Painter::AddTexturedQuad(const Frame& frame, unsigned texture, Vec2 topLeft, Vec2 span,
                              const Color& color, bool greyed) {
  // The waiting vertices were made for the old texture, so they must be drawn before it is
  // replaced.
  if (texture != _texture) Flush();
  _texture = texture;
  for (const Vec2& corner : kCorners) {
    // Texture rows run down from the top left while the frame's y runs up, hence the flip.
    _vertices.push_back({frame.ToScreen(frame.size * corner), topLeft + span * Vec2{corner.x, 1 - corner.y},
                         Premultiplied(color), Color{0}, Vec4{greyed ? 1 : 0, 0, 0, 0}});
  }
}

void Painter::AddAtlasQuad(const Frame& frame, const Atlas::Entry& entry, const Color& color, bool greyed) {
  constexpr float kSide = Atlas::kSide;
  AddTexturedQuad(frame, _atlas.GlTexture(), entry.at / kSide, entry.size / kSide, color, greyed);
}

Atlas::Entry Painter::FromAtlas(const Atlas::Id& id, const std::function<GlyphPicture()>& paint) {
  if (const Atlas::Entry* found = _atlas.Find(id)) return *found;
  const GlyphPicture picture = paint();
  const Atlas::Entry* added = _atlas.Add(id, picture.pixels, picture.corner);
  if (!added) {
    // Waiting quads still point at places in the atlas, so they must be drawn before those are
    // emptied for reuse.
    Flush();
    _atlas.Clear();
    added = _atlas.Add(id, picture.pixels, picture.corner);
  }
  return added ? *added : Atlas::Entry{};
}

// Pixels per canvas unit at which to paint, in steps of 1.5 from the canvas scale. With a canvas
// scale of 2, a frame at 2.2 is painted at 2 and one at 2.6 at 3. The floor of 0.1 keeps the
// logarithm finite when a frame shrinks to nothing.
float Painter::PaintingScale(const Frame& frame) const {
  const float grown = std::max(glm::length(frame.up) / _canvasScale, 0.1f);
  return _canvasScale * std::pow(kRepaintStep, std::round(std::log(grown) / std::log(kRepaintStep)));
}

// A missing file leaves an empty entry behind, so it is looked for and logged once. References
// stay good because a map does not move its elements.
const Painter::Drawing& Painter::LoadDrawing(const std::string& art) {
  const auto [entry, isNew] = _drawings.try_emplace(art);
  Drawing& drawing = entry->second;
  if (!isNew) return drawing;
  const std::string file = "art/" + art + ".svg";
  if (!std::filesystem::exists(AssetPath(file))) {
    LogError("There is no drawing " + file);
    return drawing;
  }
  drawing.svg = ReadAsset(file);
  if (const std::size_t at = drawing.svg.find("viewBox"); at != std::string::npos) {
    // Skips the quote and the first two numbers: a box of "0 0 64 32" gives 64 by 32. Without one
    // the size stays 1 by 1.
    std::sscanf(&drawing.svg[at], "viewBox=%*c%*f %*f %f %f", &drawing.size.x, &drawing.size.y);
  }
  return drawing;
}

void Painter::DrawSprite(Frame frame, const Sprite& sprite, bool stretch, const Color& tint, bool greyed) {
  if (sprite.texture) {
    if (!stretch) frame = Letterboxed(frame, {sprite.texture->Width(), sprite.texture->Height()});
    return AddTexturedQuad(frame, _renderer.GlTexture(sprite.texture), Vec2{0}, Vec2{1}, tint, greyed);
  }
  const Drawing& drawing = LoadDrawing(sprite.art);
  if (drawing.svg.empty()) return;
  if (!stretch) frame = Letterboxed(frame, drawing.size);
  const glm::ivec2 pixels{glm::clamp(glm::round(frame.size * PaintingScale(frame)), 1.0f, kLargestPainting)};
  frame.origin = glm::round(frame.origin);
  const auto paint = [&] { return GlyphPicture{PaintSvg(drawing.svg, pixels.x, pixels.y)}; };
  AddAtlasQuad(frame, FromAtlas({0, pixels.x, pixels.y, sprite.art}, paint), tint, greyed);
}

void Painter::DrawText(const Frame& frame, const Label& label, const Color& tint) {
  const TextStyle& style = label.style;
  if (label.Text().empty()) return;
  if (style.outlineWidth > 0) {
    // The outline goes beneath the letters and takes on their opacity too, so both fade together.
    AddLetters(frame, label, style.outlineWidth, style.outline * tint * Color{1, 1, 1, style.color.w});
  }
  AddLetters(frame, label, 0, style.color * tint);
}

void Painter::AddLetters(const Frame& frame, const Label& label, float grow, const Color& color) {
  const TextStyle& style = label.style;
  const TextBlock& block = label.Arrange(frame.size);
  Font& font = Font::Get(style.bold);
  const float scale = PaintingScale(frame);
  // In quarters of a pixel, which is fine enough and lets labels share their letters.
  const int quarterSize = static_cast<int>(block.size * scale * 4);
  // The outline shrinks with the text: 2 units at style size 40 become 1 when the block has shrunk
  // to 20. Rounding up keeps a thin one from vanishing.
  const int quarterGrow = static_cast<int>(std::ceil(grow * block.size / style.size * scale * 4));

  const float top = block.Extent().y + (frame.size.y - block.Extent().y) * style.align.y;
  // Centres the capitals in the first line's height of one em.
  float baseline = top - block.size * (1 + Font::kCapHeight) / 2;
  for (const TextLine& line : block.lines) {
    Vec2 pen{(frame.size.x - line.width * block.size) * style.align.x, baseline};
    if (style.underline && grow == 0) {
      const Vec2 size = Vec2{line.width, kUnderlineWeight} * block.size;
      DrawShape({frame.ToScreen(pen - Vec2{0, kUnderlineDrop * block.size}), frame.right, frame.up, size},
                {.fill = color}, kWhite);
    }
    for (const char32_t letter : line.letters) {
      const auto paint = [&] { return font.Paint(letter, quarterSize / 4.0f, quarterGrow / 4.0f); };
      // The negative size keeps bold letters apart from regular ones in the atlas.
      const Atlas::Entry entry =
          FromAtlas({letter, style.bold ? -quarterSize : quarterSize, quarterGrow, {}}, paint);
      Frame box{frame.ToScreen(pen), frame.right, frame.up, entry.size / scale};
      // A baseline on a whole pixel keeps small text crisp.
      if (frame.right.y == 0) box.origin.y = std::round(box.origin.y);
      // The corner is the picture's top left seen from the pen, in painted pixels; taking off the
      // height gives the bottom left that a frame needs.
      box.origin = box.ToScreen((entry.corner - Vec2{0, entry.size.y}) / scale);
      if (entry.size.x > 0) AddAtlasQuad(box, entry, color);
      pen.x += font.Advance(letter) * block.size;
    }
    baseline -= Font::kLineHeight * block.size;
  }
}

}  // namespace engine
