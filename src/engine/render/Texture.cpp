/*
 * Makes pictures as rows of 8-bit red, green, blue and alpha, with the colour not multiplied by
 * alpha. The Texture factories store a painter and draw nothing themselves; the drawing or file is
 * turned into pixels when that painter runs. Drawings go through librsvg and Cairo straight into
 * the Pixels buffer, which is then converted in place from Cairo's layout.
 */
#include "engine/render/Texture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"

namespace engine {
namespace {

// Cairo keeps a pixel as one word of premultiplied alpha, red, green and blue.
void StraightenCairoPixels(Pixels& pixels) {
  for (std::size_t at = 0; at < pixels.bytes.size(); at += 4) {
    std::uint32_t word;
    std::memcpy(&word, &pixels.bytes[at], sizeof word);
    const std::uint32_t alpha = word >> 24;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      const std::uint32_t value = word >> (16 - 8 * channel) & 255;
      // A red of 64 under an alpha of 128 becomes (16320 + 64) / 128 = 128; adding half of alpha
      // rounds to nearest. Clear pixels turn to 0, which also avoids dividing by zero.
      pixels.bytes[at + channel] = static_cast<std::uint8_t>(alpha ? (value * 255 + alpha / 2) / alpha : 0);
    }
    pixels.bytes[at + 3] = static_cast<std::uint8_t>(alpha);
  }
}

void RenderStretched(RsvgHandle* drawing, Pixels& pixels) {
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  RsvgRectangle viewport{0, 0, hasViewBox ? viewBox.width : pixels.width,
                         hasViewBox ? viewBox.height : pixels.height};

  // The surface draws into the buffer of pixels and owns no memory, so pixels must outlive it. It
  // is destroyed before the conversion, when all drawing has ended.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels.bytes.data(), CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4);
  cairo_t* pen = cairo_create(surface);
  // Each axis has its own scale: a 100 by 50 view box on 256 by 256 pixels is stretched by 2.56
  // and 5.12.
  cairo_scale(pen, pixels.width / viewport.width, pixels.height / viewport.height);
  rsvg_handle_render_document(drawing, pen, &viewport, nullptr);
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  StraightenCairoPixels(pixels);
}

}  // namespace

Pixels::Pixels(int width, int height, const Color& fill)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * 4) {
  // The bytes start at zero, which already is this fill.
  if (fill == Color{0}) return;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
}

// Neither this nor Set checks its range, so callers must keep x and y inside the picture.
Color Pixels::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
  return Color{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.f;
}

void Pixels::Set(int x, int y, const Color& color) {
  std::uint8_t* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * 4];
  for (int channel = 0; channel < 4; ++channel) {
    // Adding a half rounds to nearest, so a value read by At is written back as the same byte.
    pixel[channel] = static_cast<std::uint8_t>(Clamp01(color[channel]) * 255 + 0.5f);
  }
}

Pixels PaintSvg(const std::string& svg, int width, int height) {
  Pixels pixels{width, height};
  GError* error = nullptr;
  RsvgHandle* drawing =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!drawing) {
    LogError(std::string("Cannot read a drawing: ") + (error ? error->message : "it is empty"));
    g_clear_error(&error);
    // A drawing that cannot be read gives a clear picture of the size asked for.
    return pixels;
  }
  RenderStretched(drawing, pixels);
  g_object_unref(drawing);
  return pixels;
}

TexturePtr Texture::FromPainter(int width, int height, Painter painter, TextureWrap wrap) {
  return std::make_shared<Texture>(width, height, std::move(painter), wrap);
}

TexturePtr Texture::FromSvg(std::string svg, int width, int height, TextureWrap wrap) {
  return FromPainter(
      width, height, [=, svg = std::move(svg)] { return PaintSvg(svg, width, height); }, wrap);
}

TexturePtr Texture::FromSvgAsset(std::string asset, int width, int height, TextureWrap wrap) {
  return FromPainter(
      width, height, [=, asset = std::move(asset)] { return PaintSvg(ReadAsset(asset), width, height); },
      wrap);
}

TexturePtr Texture::FromPng(const std::string& path) {
  const std::optional<glm::ivec2> size = ReadPngSize(path);
  if (!size) return nullptr;
  // If the file can no longer be read when it is painted, one black pixel takes its place.
  return FromPainter(size->x, size->y, [path] { return ReadPng(path).value_or(Pixels{1, 1, kBlack}); });
}

}  // namespace engine
