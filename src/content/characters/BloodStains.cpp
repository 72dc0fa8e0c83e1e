// Flat red splashes, drawn in centimetres over a figure who stands at the bottom centre of the picture.
#include <fmt/format.h>

#include "content/characters/Character.h"
#include "engine/core/Random.h"

namespace content {
namespace {

constexpr int kLevels = 5, kSplashesPerLevel = 7, kDropsPerSplash = 7, kPixels = 512;
constexpr std::uint64_t kSeed = 41;

std::string Splash(RandomStream& random, float y) {
  const Vec2 centre{random.Range(-19, 19), y};
  const float size = random.Range(1.6f, 3.4f);
  std::string svg = fmt::format(R"svg(<path d="M{} {}v{}" stroke-width="{}"/>)svg", centre.x, centre.y,
                                size * 2.6f, size * 0.4f);
  for (int drop = 0; drop < kDropsPerSplash; ++drop) {
    // The farther a drop flies, the smaller it is.
    const float flight = static_cast<float>(drop) / kDropsPerSplash;
    const Vec2 at = centre + Vec2{Normalized(random.InsideUnitSphere())} * size * 2.8f * flight;
    svg += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" stroke="none"/>)svg", at.x, at.y,
                       size * (0.12f + 0.8f * (1 - flight) * (1 - flight)));
  }
  return svg;
}

std::vector<TexturePtr> PaintLevels() {
  RandomStream random{kSeed};
  std::vector<TexturePtr> levels{nullptr};
  std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-85 -170 170 170" fill="#d3173a" stroke="#d3173a" stroke-linecap="round">)svg";
  // Each level keeps the splashes of the one before, spread from the knees to the hair.
  for (int level = 1; level < kLevels; ++level) {
    for (int splash = 0; splash < kSplashesPerLevel; ++splash) {
      svg += Splash(random, -(52 + 100 * (splash + random.Value()) / kSplashesPerLevel));
    }
    levels.push_back(Texture::FromSvg(svg + "</svg>", kPixels, kPixels));
  }
  return levels;
}

}  // namespace

const std::vector<TexturePtr>& BloodStains() {
  static const std::vector<TexturePtr> levels = PaintLevels();
  return levels;
}

}  // namespace content
