/*
 * Packs pictures into one square texture, left to right on shelves stacked from row 0. Add uploads
 * a picture and records its place, which Find then looks up by id. The constructor and Add both
 * issue GL calls, so a context must be current.
 */
#include "engine/ui/Atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Premultiplied, and framed by one clear pixel so that neighbours never bleed in.
Pixels Framed(const Pixels& pixels) {
  Pixels framed{pixels.width + 2, pixels.height + 2};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint8_t* from = &pixels.bytes[(y * pixels.width + x) * 4];
      std::uint8_t* to = &framed.bytes[((y + 1) * framed.width + x + 1) * 4];
      // Scales colour by alpha: 200 at alpha 128 becomes 200 * 128 / 255 = 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
      to[3] = from[3];
    }
  }
  return framed;
}

}  // namespace

Atlas::Atlas() {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const Atlas::Entry* Atlas::Find(const Id& id) const {
  const auto found = _entries.find(id);
  return found == _entries.end() ? nullptr : &found->second;
}

const Atlas::Entry* Atlas::Add(const Id& id, const Pixels& pixels, Vec2 corner) {
  const Pixels framed = Framed(pixels);
  // Starts a new shelf below the tallest picture of this one: with x at 2000, a framed width of 60
  // would end at 2060, past 2048.
  if (_next.x + framed.width > kSide) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
  if (_next.y + framed.height > kSide || framed.width > kSide) return nullptr;

  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, _next.x, _next.y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  framed.bytes.data());
  // The entry skips the clear frame, so it starts one pixel in and keeps the unframed size.
  const Entry entry{Vec2{_next} + 1.0f, {pixels.width, pixels.height}, corner};
  _next.x += framed.width;
  _shelfHeight = std::max(_shelfHeight, framed.height);
  return &(_entries[id] = entry);
}

// The texture's pixels stay until Add paints over them, but pointers from Find and Add are dead
// after this.
void Atlas::Clear() {
  _entries.clear();
  _next = {0, 0};
  _shelfHeight = 0;
}

}  // namespace engine
