// The seafront: the promenade's trees, benches and railing, the seawall, the beach and the moving sea, with
// a breakwater, its lighthouse, boats and islands out toward the horizon.
#include <cmath>

#include "content/Palette.h"
#include "content/city/City.h"
#include "content/city/Kit.h"
#include "game/Tags.h"

namespace content::city {
namespace {

// The ground across the railway stands at the track's height.
constexpr float kNorthFlatLevel = 0.3f;
constexpr float kRailingHeight = 1.05f;
constexpr float kWallFoot = kSeawall + 0.5f;
// The sand slopes from the foot of the wall down into the water, which it meets at kShoreX.
constexpr float kBeachEnd = 26;
constexpr float kShoreX = kShoreLine;
constexpr float kSeaSouth = -700;
constexpr float kSeaNorth = 700;
constexpr float kSeaEast = 1100;
constexpr float kTreeSpacing = 12;
constexpr float kTreeX = kPromenade.east - 1.3f;
constexpr float kTreeSize = 0.95f;
constexpr Vec3 kLighthouse{62, kSeaLevel, -46};

float SandHeight(float x) {
  const float along = Clamp01((x - kWallFoot) / (kBeachEnd - kWallFoot));
  return Lerp(kBeachLevel, kSeaLevel - 0.9f, along);
}

void AddRailing(Scene& scene) {
  MeshBuilder railing;
  const float from = kShrineWall, to = kPlatform.south;
  railing.Paint(palette::kSnow);
  for (float z = from; z <= to; z += 2)
    railing.Cylinder({kSeawall - 0.08f, kKerb, z}, 0.045f, kRailingHeight, 6);
  railing.Rod({kSeawall - 0.08f, kKerb + kRailingHeight, from},
              {kSeawall - 0.08f, kKerb + kRailingHeight, to}, 0.045f, 6);
  railing.Paint(palette::kSkyBlue)
      .Rod({kSeawall - 0.08f, kKerb + 0.55f, from}, {kSeawall - 0.08f, kKerb + 0.55f, to}, 0.03f, 6);
  AddScenery(scene, "SeaRailing", railing.Build());
  AddSolid(scene, "SeaRailing", {kSeawall, kKerb + 1, (from + to) / 2}, {0.3f, 2, to - from},
           game::layer::kBarrier);
}

// Cherries in grates along the promenade, with a bench between each pair that looks out to sea.
void AddPromenadeTrees(Scene& scene) {
  Object& promenade = scene.Create("PromenadeTrees");
  MeshBuilder grates;
  int seed = 21;
  for (float z = kSouthEnd + 4; z < kPlazaSouth - 2; z += kTreeSpacing) {
    // Its blossom keeps the camera behind her out of its crown, as every tree's does.
    campus::AddCherryTree(promenade, {kTreeX, kKerb, z}, kTreeSize, seed++);
    grates.Paint(palette::kSoil).Floor({kTreeX, kKerb + 0.004f, z}, {1.1f, 1.1f});
    grates.Paint(palette::kSlate);
    for (const float side : {-0.55f, 0.55f}) {
      grates.Floor({kTreeX + side, kKerb + 0.008f, z}, {0.08f, 1.18f})
          .Floor({kTreeX, kKerb + 0.008f, z + side}, {1.18f, 0.08f});
    }
    const float benchZ = z + kTreeSpacing / 2;
    if (benchZ < kPlazaSouth - 3) campus::AddBench(promenade, {{kTreeX + 0.2f, kKerb, benchZ}, -90});
  }
  AddScenery(scene, "TreeGrates", grates.Build(), {}, campus::PaintMaterial());
}

void AddSeawallAndBeach(Scene& scene) {
  MeshBuilder wall;
  const float from = kSouthEnd - 40, to = kPlatform.north + 6;
  wall.Paint(palette::kConcrete)
      .Box({(kSeawall + kWallFoot) / 2, (kKerb + kBeachLevel - 0.5f) / 2, (from + to) / 2},
           {kWallFoot - kSeawall, kKerb - kBeachLevel + 0.5f, to - from}, side::kRight | side::kTop);
  wall.Paint(palette::Shaded(palette::kConcrete, 0.9f))
      .Box({kWallFoot, kBeachLevel + 0.3f, (from + to) / 2}, {0.04f, 0.25f, to - from}, side::kRight);
  // Where the railway and the houses beyond it reach out over the beach, the wall steps out to hold them up.
  const Area embankment{kWallFoot, kPlatform.north, kSeawall + 6, kNorthHillFoot};
  wall.Paint(palette::kConcrete)
      .Box(embankment.Centre((kNorthFlatLevel + kBeachLevel - 1) / 2),
           {embankment.Width(), kNorthFlatLevel - kBeachLevel + 1, embankment.Depth()},
           side::kRight | side::kBack | side::kTop);
  // Steps down to the sand, closed with a chain.
  for (int step = 0; step < 6; ++step) {
    const float drop = (kKerb - kBeachLevel) * static_cast<float>(step + 1) / 7;
    wall.Paint(palette::kPaving)
        .Box({kWallFoot + 0.3f + 0.3f * step, kKerb - drop, 20}, {0.3f, 0.05f, 1.6f}, side::kNoBottom);
  }
  AddScenery(scene, "Seawall", wall.Build());

  // The sand as strips across the beach, each sloping down toward the sea.
  MeshBuilder sand;
  const float xs[] = {kWallFoot, 12, kShoreX, 20, kBeachEnd};
  for (std::size_t strip = 0; strip + 1 < std::size(xs); ++strip) {
    const float a = xs[strip], b = xs[strip + 1];
    const Color near = strip < 2 ? kWhite : palette::Shaded(kWhite, 0.88f);
    sand.Paint(near).Quad({a, SandHeight(a), from}, {a, SandHeight(a), to}, {b, SandHeight(b), to},
                          {b, SandHeight(b), from});
  }
  AddScenery(scene, "Beach", sand.Build(), {}, SurfaceMaterial(Surface::kSand));

  // A rowing boat hauled up on the sand, driftwood, and rocks at the foot of the headland.
  MeshBuilder beach;
  RandomStream art{kArtSeed + 22};
  {
    const auto boat = beach.At({12.5f, SandHeight(12.5f), -14}, Euler(0, 20, 4));
    beach.Paint(palette::kSkyBlue).Lathe(Vec3{0}, {{0.3f, 0}, {0.7f, 0.35f}, {0.75f, 0.5f}}, 10);
    beach.Paint(palette::kSnow).Box({0, 0.45f, 0}, {1.3f, 0.06f, 0.2f});
  }
  beach.Paint(palette::kWoodLight)
      .Rod({11, SandHeight(11) + 0.08f, 6}, {13, SandHeight(13) + 0.1f, 7.2f}, 0.08f);
  for (int rock = 0; rock < 14; ++rock) {
    const float x = art.Range(kWallFoot + 1, 24), z = kShrineWall - art.Range(1, 30);
    campus::DrawRock(beach, {x, SandHeight(x), z},
                     Vec3{art.Range(0.6f, 1.6f), art.Range(0.5f, 1.2f), art.Range(0.6f, 1.5f)}, rock);
  }
  AddScenery(scene, "BeachThings", beach.Build(), {}, nullptr, 160);
  AddBlock(scene, "Sand", {kWallFoot, from, kBeachEnd, to}, kBeachLevel - 3, kBeachLevel - 0.4f);
}

// The water: pale by the shore and deepening outward, to past where the haze hides it.
void AddSea(Scene& scene) {
  MeshBuilder sea;
  const float steps[] = {kShoreX - 1, kShoreX + 4, kShoreX + 14, kShoreX + 40, kShoreX + 140, kSeaEast};
  const auto colour = [](float fromShore) {
    return fromShore < 6
               ? palette::kShallows
               : (fromShore < 40 ? Lerp(palette::kShallows, palette::kSea, fromShore / 40) : palette::kSea);
  };
  for (std::size_t strip = 0; strip + 1 < std::size(steps); ++strip) {
    const float a = steps[strip], b = steps[strip + 1];
    const auto point = [&](float x, float z) {
      Vertex vertex;
      vertex.position = {x, kSeaLevel, z};
      vertex.uv = {x - kShoreX, 0};
      vertex.color = colour(x - kShoreX);
      return sea.AddVertex(vertex);
    };
    for (float z = kSeaSouth; z < kSeaNorth; z += 200) {
      sea.AddQuad(point(a, z), point(a, z + 200), point(b, z + 200), point(b, z));
    }
  }
  AddScenery(scene, "Sea", sea.Build(), {}, campus::WaterMaterial());
}

// A stone breakwater reaches out from the headland to a little red lighthouse.
void AddBreakwater(Scene& scene, Hour hour) {
  MeshBuilder pier;
  const Vec3 from{kWallFoot, kSeaLevel, kLighthouse.z}, to = kLighthouse;
  pier.Paint(palette::kConcrete)
      .Box((from + to) / 2.f + Vec3{0, 0.9f, 0}, {to.x - from.x, 1.8f + 1.2f, 3}, side::kNoBottom);
  RandomStream art{kArtSeed + 23};
  for (float x = from.x + 2; x < to.x; x += 1.6f) {
    for (const float side : {-1.9f, 1.9f}) {
      campus::DrawRock(pier, {x + art.Range(-0.3f, 0.3f), kSeaLevel - 0.2f, to.z + side},
                       Vec3{0.9f, 0.8f, 0.9f}, static_cast<int>(x * 3 + side));
    }
  }
  const Vec3 base = kLighthouse + Vec3{0, 1.8f, 0};
  pier.Paint(palette::kSnow).Cylinder(base, 1.4f, 0.5f, 12);
  for (int band = 0; band < 4; ++band) {
    pier.Paint(band % 2 ? palette::kSnow : palette::kCrimson)
        .Cone(base + Vec3{0, 0.5f + 1.6f * band, 0}, 1.05f - 0.08f * band, 0.97f - 0.08f * band, 1.6f, 12);
  }
  const Vec3 lamp = base + Vec3{0, 6.9f, 0};
  pier.Paint(palette::kIron).Cylinder(lamp, 0.85f, 0.12f, 12);
  pier.Paint(hour.evening ? palette::kLampLight : palette::kGlass)
      .Glow(hour.evening ? 1.0f : 0.3f)
      .Cylinder(lamp + Vec3{0, 0.12f, 0}, 0.55f, 0.8f, 10)
      .Glow(0);
  pier.Paint(palette::kCrimson).Cone(lamp + Vec3{0, 0.92f, 0}, 0.7f, 0.05f, 0.7f, 10);
  // Out in the sea, whose surface takes no shadows.
  AddScenery(scene, "Breakwater", pier.Build()).castsShadow = false;
}

void AddOffshore(Scene& scene) {
  MeshBuilder far;
  RandomStream art{kArtSeed + 24};
  // Islands in the haze, and fishing boats between them and the shore.
  const Vec3 islands[] = {{300, 0, -120}, {360, 0, 60}, {260, 0, 190}};
  // Far off, they take on the blue of the air.
  const Color green = Lerp(palette::kLeafDark, palette::kSkyBlue, 0.35f);
  const Color lighter = Lerp(palette::kLeaf, palette::kSkyBlue, 0.35f);
  for (const Vec3& island : islands) {
    const float size = art.Range(40, 70);
    far.Paint(green).Ellipsoid(island + Vec3{0, kSeaLevel - 4, 0}, {size, size * 0.55f, size * 1.5f}, 12, 5);
    far.Paint(lighter).Ellipsoid(island + Vec3{size * 0.3f, kSeaLevel - 4, size * 0.5f},
                                 {size * 0.6f, size * 0.7f, size * 0.6f}, 10, 5);
    far.Paint(palette::kSand)
        .Ellipsoid(island + Vec3{0, kSeaLevel - 0.8f, 0}, {size * 1.05f, 1.2f, size * 1.55f}, 12, 3);
  }
  const Vec3 boats[] = {{70, 0, 10}, {95, 0, -30}, {130, 0, 40}};
  for (const Vec3& at : boats) {
    const auto boat = far.At(at + Vec3{0, kSeaLevel, 0}, art.Range(0, 360));
    far.Paint(palette::kSnow).Box({0, 0.3f, 0}, {1.8f, 0.6f, 5.5f});
    far.Paint(palette::kBlue).Box({0, 0.62f, 0}, {1.85f, 0.1f, 5.55f});
    far.Paint(palette::kSnow).Box({0, 1.2f, 0.8f}, {1.3f, 1.1f, 1.4f});
    far.Paint(palette::kGlass).Box({0, 1.4f, 0.05f}, {1.1f, 0.4f, 0.05f});
    far.Paint(palette::kSteel).Cylinder({0, 1.7f, -0.8f}, 0.05f, 2.5f, 5);
  }
  AddScenery(scene, "Offshore", far.Build()).castsShadow = false;
}

}  // namespace

void AddSeafront(Scene& scene, Hour hour) {
  AddRailing(scene);
  AddPromenadeTrees(scene);
  AddSeawallAndBeach(scene);
  AddSea(scene);
  AddBreakwater(scene, hour);
  AddOffshore(scene);
}

}  // namespace content::city
