#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Red, green, blue and straight alpha, a byte each, in rows from the top.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height, const Color& fill = Color{0});

  Color At(int x, int y) const;
  void Set(int x, int y, const Color& color);

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

enum class TextureWrap { kClamp, kRepeat };

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A picture that never changes. It is only a recipe until something draws it.
class Texture {
 public:
  using Painter = std::function<Pixels()>;

  // The drawing's view box is stretched over the given size.
  static TexturePtr FromSvg(std::string svg, int width, int height, TextureWrap wrap = TextureWrap::kClamp);
  static TexturePtr FromSvgAsset(std::string asset, int width, int height,
                                 TextureWrap wrap = TextureWrap::kClamp);
  // Null when the file is missing or is no PNG.
  static TexturePtr FromPng(const std::string& path);
  static TexturePtr FromPainter(int width, int height, Painter painter,
                                TextureWrap wrap = TextureWrap::kClamp);

  Texture(int width, int height, Painter painter, TextureWrap wrap)
      : _width(width), _height(height), _painter(std::move(painter)), _wrap(wrap) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureWrap Wrap() const { return _wrap; }
  // Paints afresh on every call; only the graphics card keeps a copy.
  Pixels Paint() const { return _painter(); }

 private:
  int _width;
  int _height;
  Painter _painter;
  TextureWrap _wrap;
};

// A drawing that cannot be read is logged and comes out clear.
Pixels PaintSvg(const std::string& svg, int width, int height);

}  // namespace engine
