// The boardwalk along the sea wall, and the sea, which rolls in toward it from the east all the way to the
// horizon. The water lies below the boardwalk with nothing solid under it, so what falls in is gone.
#include "content/campus/Kit.h"
#include "content/campus/Outdoor.h"
#include "content/campus/Signs.h"
#include "content/campus/Spots.h"
#include "engine/core/Random.h"
#include "game/Tags.h"

namespace content {
namespace campus {
namespace {

using namespace palette;
using game::layer::kBarrier;

constexpr Area kWalk = plan::kBoardwalk;
constexpr float kWaterLevel = plan::kSeaLevel;
constexpr float kHorizon = 900;
constexpr float kRailHeight = 1.05f;

void AddBoardwalk(Object& shore) {
  AddFloor(shore, kWalk, 0, Surface::kBoardwalk, game::tag::kWood);
  AddScenery(shore, "SeaWall", [](MeshBuilder& mesh) {
    // The wall's face down into the water, a kerb along the land side, and the beams under the planks' edge.
    mesh.Paint(Rgb(0xC7C2BE))
        .Box({kWalk.east, -1.5f, kWalk.Centre().z}, {0.02f, 3, kWalk.Depth()}, side::kRight);
    mesh.Paint(kWoodDark).Box({kWalk.east - 0.1f, -0.15f, (kWalk.south + kWalk.north) / 2},
                              {0.2f, 0.3f, kWalk.Depth()}, side::kRight | side::kBottom);
    mesh.Paint(Rgb(0x9AA7B0))
        .Box({kWalk.east - 0.3f, kWaterLevel + 0.1f, (kWalk.south + kWalk.north) / 2},
             {0.6f, 0.2f, kHorizon * 2}, side::kTop | side::kRight);
  });
  // A rail along the water, with a lifebuoy every so often; the posts are where a hand would rest.
  AddScenery(
      shore, "SeaRail",
      [](MeshBuilder& mesh) {
        const float x = kWalk.east - 0.12f;
        constexpr float kFirstPost = 0.5f, kPostSpacing = 2.5f, kPostWidth = 0.1f;
        mesh.Paint(kSnow);
        for (float z = kWalk.south + kFirstPost; z < kWalk.north; z += kPostSpacing)
          mesh.Box({x, kRailHeight / 2, z}, {kPostWidth, kRailHeight, kPostWidth}, side::kWalls | side::kTop);
        mesh.Rod({x, kRailHeight, kWalk.south}, {x, kRailHeight, kWalk.north}, 0.04f, 6);
        mesh.Rod({x, kRailHeight * 0.5f, kWalk.south}, {x, kRailHeight * 0.5f, kWalk.north}, 0.025f, 5);
        // Each lifebuoy hangs on the land side of every eighth post, clear of the rails, a few millimetres
        // off the post's face so that the two never share a plane.
        constexpr float kRingHalfThickness = 0.04f, kOffThePost = 0.005f;
        const float ringX = x - kPostWidth / 2 - kRingHalfThickness - kOffThePost;
        for (float z = kWalk.south + kFirstPost + 3 * kPostSpacing; z < kWalk.north; z += 8 * kPostSpacing) {
          const auto ring = mesh.At({ringX, 0.62f, z}, Euler(0, 0, 90));
          mesh.Paint(kCoral).Lathe(
              Vec3{0}, {{0.18f, -0.04f}, {0.26f, -0.04f}, {0.26f, 0.04f}, {0.18f, 0.04f}, {0.18f, -0.04f}},
              10, Shading::kFlat);
          mesh.Paint(kSnow);
        }
      },
      nullptr, kFixtureDistance);
  AddSolidBetween(shore, {kWalk.east - 0.2f, 0, kWalk.south}, {kWalk.east, kRailHeight + 0.1f, kWalk.north},
                  kBarrier);
  // Railings across both ends, where the coast goes on.
  for (const float z : {kWalk.south, kWalk.north}) {
    AddScenery(
        shore, "EndRail",
        [z](MeshBuilder& mesh) {
          mesh.Paint(kSnow).Rod({kWalk.west + 0.05f, kRailHeight, z}, {kWalk.east, kRailHeight, z}, 0.04f, 6);
          // The first post is the school fence's own.
          for (float x = kWalk.west + 1.25f; x <= kWalk.east; x += 1.25f)
            mesh.Box({x, kRailHeight / 2, z}, {0.1f, kRailHeight, 0.1f}, side::kWalls | side::kTop);
        },
        nullptr, kFixtureDistance);
    AddSolidBetween(shore, {kWalk.west, 0, z - 0.1f}, {kWalk.east, kRailHeight + 0.1f, z + 0.1f}, kBarrier);
  }
  for (float z = kWalk.south + 4; z < kWalk.north; z += 11) AddLamp(shore, {kWalk.west + 0.35f, 0, z});
  for (const float z : {-19.5f, 17.5f, 27.f}) AddBench(shore, {{kWalk.west + 0.7f, 0, z}, 90});
  AddScenery(
      shore, "Sign",
      [](MeshBuilder& mesh) {
        const auto facing = mesh.At({kWalk.west + 0.4f, 0, -11.0f}, -90);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kLifebuoySign, {0, 1.5f, 0}, {0.6f, 0.6f});
      },
      PictureMaterial(), 60);
}

// The sea, paler and greener near the wall, and a few things out on it.
void AddSea(Object& shore) {
  AddScenery(
      shore, "Sea",
      [](MeshBuilder& mesh) {
        const float from = kWalk.east, south = -kHorizon, north = kHorizon;
        const float reach[] = {0, 6, 30, 120, kHorizon};
        const Color colors[] = {kShallows, Lerp<Color>(kShallows, kSea, 0.45f), kSea, Shaded(kSea, 0.92f),
                                Shaded(kSea, 0.9f)};
        std::vector<std::uint32_t> row;
        for (std::size_t band = 0; band < std::size(reach); ++band) {
          const float x = from + reach[band];
          const std::uint32_t first = mesh.AddVertex(
              {.position = {x, kWaterLevel, south}, .uv = {reach[band], 0}, .color = colors[band]});
          mesh.AddVertex(
              {.position = {x, kWaterLevel, north}, .uv = {reach[band], 0}, .color = colors[band]});
          if (band > 0) mesh.AddQuad(first - 2, first - 1, first + 1, first);
        }
      },
      WaterMaterial());
  AddScenery(
      shore, "OutAtSea",
      [](MeshBuilder& mesh) {
        // Islands far out, a lighthouse on the point to the north, buoys and a sail or two.
        for (const auto& [place, size] : {std::pair{Vec3{330, kWaterLevel - 4, -120}, Vec3{70, 26, 40}},
                                          std::pair{Vec3{460, kWaterLevel - 6, 170}, Vec3{110, 38, 55}},
                                          std::pair{Vec3{120, kWaterLevel - 6, 300}, Vec3{90, 30, 80}}}) {
          mesh.Paint(Rgb(0x7FB58A)).Ellipsoid(place, size, 12, 4, Shading::kFlat);
          mesh.Paint(kSand).Cylinder(place + Vec3{0, 3.2f, 0}, size.x * 0.97f, 1.2f, 12);
        }
        const Vec3 light{95, kWaterLevel + 3, 255};
        mesh.Paint(kRock).Ellipsoid(light - kUp * 2.f, {26, 9, 22}, 9, 4, Shading::kFlat);
        mesh.Paint(kSnow).Cone(light + kUp * 4.f, 2.6f, 1.8f, 16, 10);
        // The red band stands a little proud of the tower, which narrows through it.
        mesh.Paint(kCrimson).Cone(light + kUp * 12.f, 2.3f, 2.15f, 3, 10);
        mesh.Paint(kLampLight).Glow(1).Cylinder(light + kUp * 20.f, 1.5f, 2, 8);
        mesh.Glow(0).Paint(kCrimson).Cone(light + kUp * 22.f, 1.9f, 0.2f, 2.5f, 8);
        RandomStream random{88};
        for (int boat = 0; boat < 4; ++boat) {
          const Vec3 at{random.Range(90, 260), kWaterLevel, random.Range(-160, 160)};
          mesh.Paint(kSnow).Box(at + kUp * 0.3f, {1.4f, 0.6f, 5});
          mesh.Paint(boat % 2 ? kSnow : kBlossomPale)
              .Triangle(at + Vec3{0, 0.6f, -1.8f}, at + Vec3{0, 7, 0}, at + Vec3{0, 0.6f, 1.6f});
          mesh.Triangle(at + Vec3{0, 0.6f, 1.6f}, at + Vec3{0, 7, 0}, at + Vec3{0, 0.6f, -1.8f});
        }
        for (float z = -60; z <= 60; z += 30) {
          mesh.Paint(z == 0 ? kLemon : kCoral).Cone({58, kWaterLevel - 0.2f, z}, 0.5f, 0.2f, 1.3f, 6);
        }
      },
      nullptr);
  // The coast past both ends: sand and rocks at the water's edge.
  AddScenery(shore, "Coast", [](MeshBuilder& mesh) {
    for (const auto& [south, north] :
         {std::pair{-kHorizon / 2, kWalk.south}, std::pair{kWalk.north, kHorizon / 2}}) {
      mesh.Paint(kSand).Floor({kWalk.Centre().x, 0.0f, (south + north) / 2}, {kWalk.Width(), north - south});
      mesh.Paint(Shaded(kSand, 0.92f))
          .Box({kWalk.east, kWaterLevel / 2, (south + north) / 2}, {0.02f, -kWaterLevel, north - south},
               side::kRight);
    }
    RandomStream random{99};
    for (int rock = 0; rock < 22; ++rock) {
      const float z =
          random.Value() < 0.5f ? random.Range(-200, kWalk.south - 2) : random.Range(kWalk.north + 2, 260);
      DrawRock(mesh, {kWalk.east + random.Range(-1.5f, 1.5f), kWaterLevel - 0.3f, z},
               Vec3{random.Range(0.8f, 2.2f)}, rock);
    }
  });
}

}  // namespace
}  // namespace campus

void AddShore(Scene& scene) {
  Object& shore = scene.Create("Seafront");
  campus::AddBoardwalk(shore);
  campus::AddSea(shore);
}

}  // namespace content
