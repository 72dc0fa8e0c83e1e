#include "content/campus/Surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "content/Palette.h"
#include "engine/core/Random.h"

namespace content::campus {
namespace {

using namespace palette;

constexpr int kPixels = 128;

// Colour at a pixel of a picture that repeats seamlessly.
using Pattern = std::function<Color(int x, int y, RandomStream& grain)>;

TexturePtr Paint(Pattern pattern, std::uint64_t seed, int size = kPixels) {
  return Texture::FromPainter(
      size, size,
      [pattern = std::move(pattern), seed, size] {
        RandomStream grain{seed};
        Pixels pixels{size, size};
        for (int y = 0; y < size; ++y) {
          for (int x = 0; x < size; ++x) pixels.Set(x, y, pattern(x, y, grain));
        }
        return pixels;
      },
      TextureWrap::kRepeat);
}

// Smooth noise from 0 to 1 that wraps around the picture, with that many cells across it.
class Blotches {
 public:
  Blotches(int cells, std::uint64_t seed) : _cells(cells), _values(static_cast<std::size_t>(cells * cells)) {
    RandomStream random{seed};
    for (float& value : _values) value = random.Value();
  }

  float At(int x, int y, int size = kPixels) const {
    const float u = static_cast<float>(x) * _cells / size, v = static_cast<float>(y) * _cells / size;
    const int column = static_cast<int>(u), row = static_cast<int>(v);
    const float across = Smooth(u - column), down = Smooth(v - row);
    const float top = std::lerp(Value(column, row), Value(column + 1, row), across);
    const float bottom = std::lerp(Value(column, row + 1), Value(column + 1, row + 1), across);
    return std::lerp(top, bottom, down);
  }

 private:
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  float Value(int column, int row) const {
    return _values[static_cast<std::size_t>((row % _cells) * _cells + column % _cells)];
  }

  int _cells;
  std::vector<float> _values;
};

Color Mix(const Color& from, const Color& to, float share) { return Lerp(from, to, share); }

// A small random change of brightness, so that nothing is one flat colour.
Color Speckled(const Color& color, RandomStream& grain, float amount) {
  return Shaded(color, 1 + grain.Range(-amount, amount));
}

TexturePtr Grass() {
  const Blotches patches{4, 11}, tufts{16, 12};
  return Paint(
      [=](int x, int y, RandomStream& grain) {
        Color color = Mix(kGrass, kGrassDark, patches.At(x, y) * 0.8f);
        color = Mix(color, Shaded(kGrass, 1.08f), std::max(0.f, tufts.At(x, y) - 0.6f) * 1.5f);
        // Blades: short strokes of light and shade.
        const float blade = grain.Value();
        if (blade > 0.93f) color = Mix(color, Rgb(0xC4E79A), 0.6f);
        if (blade < 0.06f) color = Mix(color, kLeafDark, 0.35f);
        return color;
      },
      1);
}

// Rectangles of `width` by `height` pixels, every other row shifted by `shift` of a width, with a seam.
struct Bond {
  int width, height;
  float shift;
  int seam;
  // Which piece a pixel is in, and whether it lies on a seam.
  std::pair<int, bool> At(int x, int y) const {
    const int row = y / height;
    const int offset = static_cast<int>(shift * width * static_cast<float>(row % 2));
    const int along = (x + offset) % kPixels;
    const bool onSeam = along % width < seam || y % height < seam;
    return {row * 97 + along / width, onSeam};
  }
};

float PieceShade(int piece, std::uint64_t salt, float amount) {
  RandomStream pick{static_cast<std::uint64_t>(piece) * 7919 + salt};
  return 1 + pick.Range(-amount, amount);
}

TexturePtr Laid(const Bond& bond, const Color& piece, const Color& seam, float variety, float grainAmount,
                std::uint64_t seed) {
  return Paint(
      [=](int x, int y, RandomStream& grain) {
        const auto [index, onSeam] = bond.At(x, y);
        if (onSeam) return Speckled(seam, grain, grainAmount);
        return Speckled(Shaded(piece, PieceShade(index, seed, variety)), grain, grainAmount);
      },
      seed);
}

// Planks along x: each row of the picture is a board, with joints here and there and a grain along it.
TexturePtr Boards(int boardPixels, const Color& wood, const Color& seam, float variety, std::uint64_t seed) {
  const Blotches streaks{32, seed + 1};
  return Paint(
      [=](int x, int y, RandomStream& grain) {
        const int board = y / boardPixels;
        RandomStream joints{static_cast<std::uint64_t>(board) * 131 + seed};
        const int joint = joints.Between(0, kPixels - 1);
        const int length = kPixels / 2;
        const int along = (x + joint) % kPixels;
        if (y % boardPixels == 0 || along % length == 0) return seam;
        const int piece = board * 3 + along / length;
        const float lines = streaks.At(x, (board * 5 + y) % kPixels);
        const Color color = Shaded(wood, PieceShade(piece, seed, variety) * (0.97f + 0.06f * lines));
        return Speckled(color, grain, 0.015f);
      },
      seed);
}

TexturePtr Roof(const Color& tile, int rowPixels, std::uint64_t seed) {
  return Paint(
      [=](int x, int y, RandomStream& grain) {
        // Each course of tiles is lit at its top and shaded under the lip of the next.
        const float down = static_cast<float>(y % rowPixels) / rowPixels;
        const int course = y / rowPixels;
        const bool joint = (x + course % 2 * 8) % 16 == 0;
        const float shade = joint ? 0.84f : 0.86f + 0.18f * down;
        return Speckled(Shaded(tile, shade), grain, 0.02f);
      },
      seed);
}

MaterialPtr Tiled(TexturePtr picture, float metres) {
  return Material::Make(
      {.mainTexture = std::move(picture), .mapping = Material::Mapping::kWorld, .projectionSize = metres});
}

MaterialPtr MakeSurface(Surface surface) {
  switch (surface) {
    case Surface::kGrass:
      return Tiled(Grass(), 3.2f);
    case Surface::kPaving:
      return Tiled(Laid({32, 32, 0.5f, 2}, kPaving, Shaded(kPaving, 0.84f), 0.04f, 0.03f, 2), 2.4f);
    case Surface::kPlanks:
      return Tiled(Boards(16, kWoodLight, Shaded(kWood, 0.92f), 0.05f, 3), 1.6f);
    case Surface::kGymFloor:
      return Tiled(Boards(8, Rgb(0xF7E2BE), Rgb(0xE2C49A), 0.03f, 4), 1.6f);
    case Surface::kHallTiles:
      return Tiled(Laid({32, 32, 0, 2}, Rgb(0xF3EEE6), Rgb(0xC9C2BA), 0.03f, 0.025f, 5), 1.6f);
    case Surface::kBoardwalk:
      return Tiled(Boards(16, kWood, kWoodDark, 0.09f, 6), 2.4f);
    case Surface::kRoofDeck:
      return Tiled(Laid({64, 64, 0, 2}, Rgb(0xA9C7B4), Rgb(0x8FAE9C), 0.03f, 0.03f, 7), 2);
    case Surface::kRoad: {
      return Tiled(Paint([](int, int, RandomStream& grain) { return Speckled(kAsphalt, grain, 0.07f); }, 8),
                   3);
    }
    case Surface::kSoil: {
      const Blotches clods{8, 9};
      return Tiled(Paint(
                       [=](int x, int y, RandomStream& grain) {
                         return Speckled(Shaded(kSoil, 0.9f + 0.2f * clods.At(x, y)), grain, 0.06f);
                       },
                       9),
                   1.5f);
    }
    case Surface::kSand: {
      const Blotches ripples{6, 10};
      return Tiled(Paint(
                       [=](int x, int y, RandomStream& grain) {
                         return Speckled(Shaded(kSand, 0.95f + 0.08f * ripples.At(x, y)), grain, 0.03f);
                       },
                       10),
                   3);
    }
    case Surface::kGravel:
      return Tiled(Paint(
                       [](int, int, RandomStream& grain) {
                         return Speckled(grain.Value() > 0.5f ? Rgb(0xE9E2D6) : Rgb(0xD3CBBE), grain, 0.06f);
                       },
                       13),
                   1.2f);
    case Surface::kBrick:
      return Tiled(Laid({32, 16, 0.5f, 2}, kBrick, Rgb(0xEFE4D8), 0.06f, 0.03f, 14), 1.6f);
    case Surface::kRoofTiles:
      return Tiled(Roof(kRoof, 16, 15), 2.4f);
    case Surface::kShingles:
      return Tiled(Roof(Rgb(0xB5685E), 16, 16), 2);
  }
  return Material::Plain();
}

// The wire's picture: pixels a side, pixels between strands, and half a strand's width in pixels, over
// `kWireTile` metres of fence.
constexpr int kWirePixels = 64;
constexpr int kDiamond = 16;
constexpr float kStrandHalf = 1.2f;
constexpr float kWireTile = 0.24f;

// The wire's share of a pixel `distance` pixels from the middle of a strand, with soft edges.
float StrandCover(float distance) { return std::clamp(kStrandHalf + 0.5f - distance, 0.0f, 1.0f); }

Pixels PaintWire() {
  Pixels pixels{kWirePixels, kWirePixels, Color{0}};
  for (int y = 0; y < kWirePixels; ++y) {
    for (int x = 0; x < kWirePixels; ++x) {
      // Distances to the nearest strand of each of the two diagonals.
      const auto nearest = [](int along) {
        const float into = static_cast<float>(((along % kDiamond) + kDiamond) % kDiamond) + 0.5f;
        return std::min(into, static_cast<float>(kDiamond) - into);
      };
      const float cover = std::max(StrandCover(nearest(x + y)), StrandCover(nearest(x - y)));
      if (cover > 0) pixels.Set(x, y, Color{1, 1, 1, cover});
    }
  }
  return pixels;
}

}  // namespace

const MaterialPtr& SurfaceMaterial(Surface surface) {
  constexpr int kSurfaceCount = static_cast<int>(Surface::kShingles) + 1;
  static std::array<MaterialPtr, kSurfaceCount> materials;
  MaterialPtr& material = materials[static_cast<std::size_t>(surface)];
  if (!material) material = MakeSurface(surface);
  return material;
}

const MaterialPtr& GlassMaterial() {
  static const MaterialPtr glass =
      Material::Make({.blend = Material::Blend::kTransparent, .shade = 0.3f, .doubleSided = true});
  return glass;
}

const MaterialPtr& WaterMaterial() {
  static const MaterialPtr water = Material::Make({.lighting = Material::Lighting::kWater});
  return water;
}

const MaterialPtr& PaintMaterial() {
  static const MaterialPtr paint = Material::Make({.shade = 0.8f, .onSurface = true});
  return paint;
}

const MaterialPtr& WireMaterial() {
  // A diamond mesh of wire about 5 cm across. It is blended rather than cut out: from afar, where the
  // picture's smaller copies average the strands and the holes, it fades to the faint veil that a real
  // fence makes, instead of vanishing or breaking into shimmering bands.
  static const MaterialPtr wire = Material::Make(
      {.mainTexture = Texture::FromPainter(kWirePixels, kWirePixels, PaintWire, TextureWrap::kRepeat),
       .mapping = Material::Mapping::kWorld,
       .projectionSize = kWireTile,
       .blend = Material::Blend::kTransparent,
       .doubleSided = true});
  return wire;
}

}  // namespace content::campus
