#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

// A picture for an Image: a drawing, kept sharp at any size, or a texture. The default is none.
struct Sprite {
  // Names assets/art/<art>.svg.
  std::string art;
  std::shared_ptr<const Texture> texture;

  explicit operator bool() const { return !art.empty() || texture; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
