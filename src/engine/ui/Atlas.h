#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

namespace engine {

// One GL texture that holds the letters and drawings in use, each painted at the size at which it is shown.
class Atlas {
 public:
  static constexpr int kSide = 2048;

  // A drawing's name, or a letter; then whatever numbers tell one painting of it from another.
  using Id = std::tuple<char32_t, int, int, std::string>;

  struct Entry {
    // In pixels, from the top left.
    Vec2 at{0};
    Vec2 size{0};
    // For a letter: from the pen to its top left corner.
    Vec2 corner{0};
  };

  Atlas();

  unsigned GlTexture() const { return _texture; }
  const Entry* Find(const Id& id) const;
  // Null when it is full.
  const Entry* Add(const Id& id, const Pixels& pixels, Vec2 corner);
  void Clear();

 private:
  unsigned _texture = 0;
  std::map<Id, Entry> _entries;
  // Pictures are set side by side on shelves.
  glm::ivec2 _next{0};
  int _shelfHeight = 0;
};

}  // namespace engine
