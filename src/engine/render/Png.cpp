#include "engine/render/Png.h"

#include <png.h>

namespace engine {
namespace {

// A file larger than any screen is no picture of ours, and is not worth the memory it asks for.
constexpr png_uint_32 kLargestSide = 8192;

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }

  bool Open(const std::string& path) {
    return png_image_begin_read_from_file(this, path.c_str()) && width <= kLargestSide &&
           height <= kLargestSide;
  }
};

}  // namespace

std::optional<glm::ivec2> ReadPngSize(const std::string& path) {
  PngImage image;
  if (!image.Open(path)) return std::nullopt;
  return glm::ivec2{image.width, image.height};
}

std::optional<Pixels> ReadPng(const std::string& path) {
  PngImage image;
  if (!image.Open(path)) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height)};
  if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) return std::nullopt;
  return pixels;
}

bool WritePng(const std::string& path, const Pixels& pixels) {
  PngImage image;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = PNG_FORMAT_RGBA;
  // Photos are taken in the middle of play, where a hitch matters more than a larger file.
  image.flags = PNG_IMAGE_FLAG_FAST;
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.bytes.data(), 0, nullptr) != 0;
}

}  // namespace engine
