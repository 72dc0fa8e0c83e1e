#include "content/campus/Greenery.h"

#include <cmath>

#include "engine/core/Random.h"

namespace content::campus {
namespace {

using namespace palette;

// Degrees between one clump's facets and the next one's: no whole share of a turn, so that no two clumps
// have faces in one plane.
constexpr float kTurn = 23.3f;
// Sides and rings of each clump of leaves.
constexpr int kClumpSides = 6, kClumpRings = 3;
constexpr Color kPot = Rgb(0xE08A63);
constexpr Color kPotRim = Rgb(0xEB9F7C);

RandomStream Seeded(int seed) { return RandomStream{static_cast<std::uint64_t>(seed) * 7919 + 13}; }

// One soft clump, turned its own way.
void Clump(MeshBuilder& mesh, const Vec3& centre, const Vec3& radii, int index) {
  const auto turned = mesh.At(centre, kTurn * static_cast<float>(index));
  mesh.Ellipsoid(Vec3{0}, radii, kClumpSides, kClumpRings);
}

// A pointed leaf from `base` toward `tip`, folded along its middle and seen from both sides.
void Leaf(MeshBuilder& mesh, const Vec3& base, const Vec3& tip, float width) {
  const Vec3 along = tip - base;
  const Vec3 across = Normalized(glm::cross(along, kUp)) * width;
  const Vec3 fold = kUp * width * 0.35f;
  const Vec3 middle = base + along * 0.45f;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 edge = middle + across * side - fold;
    mesh.Triangle(base, edge, tip).Triangle(base, tip, edge);
  }
}

}  // namespace

void DrawShrub(MeshBuilder& mesh, const Vec3& foot, float radius, int seed, const Color& leaves) {
  RandomStream random = Seeded(seed);
  const Color shade = Lerp(leaves, kLeafDark, 0.55f), light = Lerp(leaves, kGrassDark, 0.6f);
  // A ring of lower clumps round a taller middle one, each lighter the higher it sits.
  const int ring = 5;
  const float start = random.Range(0, 360);
  int index = 0;
  for (int at = 0; at < ring; ++at) {
    const float bearing = glm::radians(start + 360.f * at / ring + random.Range(-20, 20));
    const float reach = radius * random.Range(0.45f, 0.6f);
    const float size = radius * random.Range(0.5f, 0.62f);
    mesh.Paint(Lerp(shade, leaves, random.Range(0.2f, 0.6f)));
    Clump(mesh, foot + Vec3{std::sin(bearing) * reach, size * 0.8f, std::cos(bearing) * reach},
          {size, size * 0.85f, size}, index++);
  }
  const float top = radius * 0.7f;
  mesh.Paint(Lerp(leaves, light, 0.5f));
  Clump(mesh, foot + kUp * (radius * 0.75f), {top, top * 0.9f, top}, index++);
  // Tufts that break the outline, and the odd bright tip where the sun falls.
  for (int tuft = 0; tuft < 3; ++tuft) {
    const float bearing = glm::radians(random.Range(0, 360));
    const Vec3 at = foot + Vec3{std::sin(bearing) * radius * 0.55f, radius * random.Range(0.9f, 1.2f),
                                std::cos(bearing) * radius * 0.55f};
    mesh.Paint(light);
    Clump(mesh, at, Vec3{radius * 0.22f}, index++);
  }
}

void DrawPottedPlant(MeshBuilder& mesh, const Vec3& foot, float size, int seed,
                     std::optional<Color> flowers) {
  RandomStream random = Seeded(seed);
  const auto placed = mesh.At(foot, random.Range(0, 360));
  const auto grown = mesh.At(Vec3{0}, kNoRotation, Vec3{size});
  // The saucer, the pot with its rolled rim, and the soil a little below the rim.
  mesh.Paint(Shaded(kPot, 0.85f)).Lathe(Vec3{0}, {{0.2f, 0}, {0.22f, 0.03f}, {0.2f, 0.035f}}, 14);
  mesh.Paint(kPot).Lathe(Vec3{0}, {{0.15f, 0.03f}, {0.19f, 0.3f}, {0.19f, 0.3f}}, 14);
  mesh.Paint(kPotRim).Lathe(Vec3{0}, {{0.205f, 0.3f}, {0.215f, 0.34f}, {0.2f, 0.37f}, {0.18f, 0.37f}}, 14);
  mesh.Paint(kSoil).Disc(kUp * 0.35f, 0.18f, 12);
  // A short trunk and a head of leaves, with long leaves arching out under it.
  mesh.Paint(kBark).Cone(kUp * 0.34f, 0.03f, 0.02f, 0.3f, 5);
  DrawShrub(mesh, kUp * 0.52f, 0.3f, seed, kLeaf);
  mesh.Paint(kLeafDark);
  for (int leaf = 0; leaf < 7; ++leaf) {
    const float bearing = glm::radians(360.f * leaf / 7 + random.Range(-15, 15));
    const Vec3 out{std::sin(bearing), 0, std::cos(bearing)};
    Leaf(mesh, kUp * 0.55f + out * 0.05f, kUp * random.Range(0.48f, 0.62f) + out * random.Range(0.33f, 0.42f),
         0.045f);
  }
  if (!flowers) return;
  // Flowers in small heads over the leaves.
  for (int head = 0; head < 7; ++head) {
    const float bearing = glm::radians(360.f * head / 7 + random.Range(-20, 20));
    const float reach = head == 0 ? 0 : random.Range(0.12f, 0.22f);
    mesh.Paint(head % 3 == 0 ? Lerp(*flowers, kSnow, 0.4f) : *flowers)
        .Sphere(kUp * random.Range(0.86f, 0.95f) + Vec3{std::sin(bearing), 0, std::cos(bearing)} * reach,
                0.06f, 7, 5);
  }
}

}  // namespace content::campus
