// What closes the town in on three sides: the wooded hill behind the houses, with more houses terraced up
// it and the railway's tunnel; the shrine's steps and the headland to the south; the houses across the
// railway and the hill above them to the north; and blue mountains far inland.
#include <cmath>

#include "content/Palette.h"
#include "content/city/Buildings.h"
#include "content/city/City.h"
#include "game/Tags.h"

namespace content::city {
namespace {

constexpr float kSlab = 1;
constexpr float kLotGround = kKerb - 0.04f;
// The hills stand this high at their feet, behind the retaining walls.
constexpr float kFootHeight = 3.2f;
constexpr float kFar = 330;
constexpr float kCell = 10;
constexpr float kNorthFlat = 0.32f;
constexpr float kTerraceDepth = 9;
// The shrine's steps climb from the end of the road to the top of the wall, between stone balustrades.
constexpr int kShrineSteps = 16;
constexpr float kTread = 0.35f;
constexpr float kStepsWidth = 3.4f;
constexpr float kStepsFoot = kShrineWall + kShrineSteps * kTread;
constexpr Color kStone = Rgb(0xD9D4CC);

float Bumps(float x, float z) {
  return 2.2f * std::sin(x * 0.045f + 1.3f) * std::cos(z * 0.038f) + 1.4f * std::sin(z * 0.07f + x * 0.02f);
}

float Rise(float from) { return 42 * (1 - std::exp(-from / 55)); }

// Below the sea, a hill sinks away, down to a seabed under the water rather than in its plane.
float SeaFalloff(float x) { return Clamp01(1 - (x - 25) / 45); }
constexpr float kSeabed = kSeaLevel - 1.5f;
float Seaward(float land, float x) {
  const float falloff = SeaFalloff(x);
  return kSeabed + (land - kSeabed) * falloff;
}

// The height of the land outside the town. The tunnel's hill is higher over the railway.
float LandHeight(float x, float z) {
  float height = -10;
  if (x <= kHillFoot) {
    const float overTunnel = 7 * std::exp(-std::pow((z - kTrackZ) / 14, 2.f));
    height = kFootHeight + overTunnel + Rise(kHillFoot - x) + Bumps(x, z) * Clamp01((kHillFoot - x) / 20);
  }
  if (z <= kShrineWall) {
    // The shrine's terrace is level for a little way behind the wall.
    const float behind = std::max(0.f, kShrineWall - z - kTerraceDepth);
    const float south = kFootHeight + Rise(behind * 1.4f) + Bumps(x, z) * Clamp01(behind / 15);
    height = std::max(height, Seaward(south, x));
  }
  if (z >= kNorthHillFoot) {
    const float north =
        2.4f + Rise((z - kNorthHillFoot) * 1.2f) + Bumps(x, z) * Clamp01((z - kNorthHillFoot) / 15);
    height = std::max(height, Seaward(north, x));
  }
  return height;
}

Color LandColour(float height, float x, float z) {
  const float patch = 0.5f + 0.5f * std::sin(x * 0.11f) * std::sin(z * 0.13f);
  Color colour = Lerp(palette::kGrass, palette::kGrassDark, patch);
  if (height > 14) colour = Lerp(colour, palette::kLeafDark, Clamp01((height - 14) / 18));
  if (height < 0) colour = Lerp(palette::kRock, colour, Clamp01((height + 1) / 2));
  return colour;
}

// One rectangle of land as a grid of cells, each corner at the land's height.
void DrawLand(MeshBuilder& land, float west, float south, float east, float north) {
  const int columns = std::max(1, static_cast<int>(std::ceil((east - west) / kCell)));
  const int rows = std::max(1, static_cast<int>(std::ceil((north - south) / kCell)));
  const std::uint32_t first = land.VertexCount();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float x = Lerp(west, east, static_cast<float>(column) / columns);
      const float z = Lerp(south, north, static_cast<float>(row) / rows);
      const float height = LandHeight(x, z);
      Vertex vertex;
      vertex.position = {x, height, z};
      vertex.color = LandColour(height, x, z);
      land.AddVertex(vertex);
    }
  }
  const auto at = [&](int column, int row) {
    return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      land.AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
    }
  }
  land.SmoothNormals(first);
}

void AddLand(Scene& scene) {
  MeshBuilder land;
  DrawLand(land, -kFar, -kFar, kHillFoot, kFar);
  DrawLand(land, kHillFoot, -kFar, 90, kShrineWall);
  DrawLand(land, kHillFoot, kNorthHillFoot, 90, kFar);
  AddScenery(scene, "Hills", land.Build());
  // The feet of the hills are solid where anyone could come near them.
  AddBlock(scene, "WestHill", {kHillFoot - 60, kShrineWall - 20, kHillFoot, kNorthHillFoot + 20}, -kSlab,
           kFootHeight);
  AddBlock(scene, "SouthHill", {kHillFoot, kShrineWall - 30, kSeawall + 14, kShrineWall}, -kSlab,
           kFootHeight);
}

// Where the railway leaves the town: a concrete arch in the hill, dark inside.
void AddPortal(Scene& scene) {
  constexpr float kWidth = 5.2f, kHeight = 5.6f;
  MeshBuilder portal;
  const auto face = portal.At({kHillFoot + 0.05f, kNorthFlat - 0.1f, kTrackZ}, -90);
  portal.Paint(palette::kConcrete)
      .Box({0, kHeight / 2 + 0.6f, -0.25f}, {kWidth + 2.2f, kHeight + 1.2f, 0.5f},
           side::kBack | side::kTop | side::kLeft | side::kRight);
  portal.Paint(palette::Shaded(palette::kConcrete, 0.9f))
      .Box({0, kHeight + 1.25f, -0.55f}, {kWidth + 2.6f, 0.3f, 0.3f});
  // The dark mouth, a centimetre before the face: clear of it and of the platform's edge that meets it.
  portal.Paint(palette::kInk).Panel({0, (kHeight - kWidth / 2) / 2, -0.51f}, {kWidth, kHeight - kWidth / 2});
  {
    const auto arch = portal.At({0, kHeight - kWidth / 2, -0.51f}, Euler(90, 0, 0));
    portal.Disc(Vec3{0}, kWidth / 2, 16);
  }
  AddScenery(scene, "TunnelPortal", portal.Build());
}

// Stone walls hold the hills back, following the land along their tops.
void AddRetainingWalls(Scene& scene) {
  MeshBuilder walls;
  walls.Paint(kStone);
  const auto wallAlong = [&](const Vec3& from, const Vec3& to, float bottom, int pieces) {
    for (int piece = 0; piece < pieces; ++piece) {
      const Vec3 a = Lerp(from, to, static_cast<float>(piece) / pieces);
      const Vec3 b = Lerp(from, to, static_cast<float>(piece + 1) / pieces);
      const float topA = LandHeight(a.x - 0.01f, a.z - 0.01f) + 0.3f,
                  topB = LandHeight(b.x - 0.01f, b.z - 0.01f) + 0.3f;
      walls.Quad({a.x, bottom, a.z}, {a.x, topA, a.z}, {b.x, topB, b.z}, {b.x, bottom, b.z});
    }
  };
  // Along the back of the lots, facing the street.
  wallAlong({kHillFoot, 0, kShrineWall - 0.5f}, {kHillFoot, 0, kNorthHillFoot + 2}, kLotGround - 0.3f, 30);
  // Across the south end, facing the street, and on down to the beach.
  wallAlong({kSeawall + 14, 0, kShrineWall}, {kHillFoot, 0, kShrineWall}, kBeachLevel - 1, 10);
  walls.Box({kSeawall + 14, (kFootHeight + kBeachLevel) / 2, kShrineWall - 1},
            {0.4f, kFootHeight - kBeachLevel, 2}, side::kRight);
  AddScenery(scene, "RetainingWalls", walls.Build(), {}, StoneMaterial());
  AddPortal(scene);
  AddSolid(scene, "ShrineWall", {(kHillFoot + kSeawall) / 2, 2, kShrineWall + 0.2f},
           {kSeawall - kHillFoot + 28, 6, 0.4f});
}

// Steps up from the end of the road to a red gate among the trees, with stone lanterns either side of their
// foot and a straw rope across it.
void AddShrine(Scene& scene) {
  MeshBuilder shrine;
  for (int step = 0; step < kShrineSteps; ++step) {
    const float top = kKerb + (kFootHeight - kKerb) * static_cast<float>(step + 1) / kShrineSteps;
    const float z = kStepsFoot - kTread * step;
    shrine.Paint(palette::Shaded(kStone, step % 2 ? 1.0f : 0.95f))
        .Box({0, top / 2, z - kTread / 2}, {kStepsWidth, top, kTread},
             side::kTop | side::kFront | side::kLeft | side::kRight);
  }
  // Balustrades down each side.
  for (const float x : {-kStepsWidth / 2 - 0.2f, kStepsWidth / 2 + 0.2f}) {
    // Drawn side on, with the flight running toward local -x from the top of the wall.
    const auto side = shrine.At({x, 0, kShrineWall}, Euler(0, 90, 0));
    const float run = kStepsFoot - kShrineWall;
    shrine.Paint(kStone).ExtrudeZ(
        {{-run, 0}, {-run, kKerb + 0.9f}, {0, kFootHeight + 0.9f}, {0.4f, kFootHeight + 0.9f}, {0.4f, 0}},
        -0.2f, 0.2f);
  }
  // The gate: two posts, the tie beam and the curved lintel over them.
  const Vec3 gate{0, kFootHeight, kShrineWall - 4};
  shrine.Paint(palette::kCrimson);
  for (const float x : {-1.8f, 1.8f}) shrine.Cylinder(gate + Vec3{x, 0, 0}, 0.18f, 4.3f, 10);
  shrine.Box(gate + Vec3{0, 3.5f, 0}, {4.8f, 0.24f, 0.22f});
  shrine.Tube({gate + Vec3{-3, 4.6f, 0}, gate + Vec3{0, 4.42f, 0}, gate + Vec3{3, 4.6f, 0}}, {0.21f}, 6);
  shrine.Paint(palette::kInk)
      .Tube({gate + Vec3{-3.1f, 4.82f, 0}, gate + Vec3{0, 4.64f, 0}, gate + Vec3{3.1f, 4.82f, 0}}, {0.12f},
            6);
  shrine.Paint(palette::kIron);
  // Their collars reach into the ground, whose plane the posts' feet already take.
  for (const float x : {-1.8f, 1.8f}) shrine.Cylinder(gate + Vec3{x, -0.02f, 0}, 0.23f, 0.42f, 10);
  for (const float x : {-kStepsWidth / 2 - 1.2f, kStepsWidth / 2 + 1.2f}) {
    const Vec3 base{x, kKerb, kStepsFoot + 0.3f};
    shrine.Paint(palette::kRock)
        .Cylinder(base, 0.3f, 0.2f, 8)
        .Cylinder(base + Vec3{0, 0.2f, 0}, 0.12f, 0.8f, 8);
    shrine.Box(base + Vec3{0, 1.15f, 0}, {0.5f, 0.35f, 0.5f});
    shrine.Paint(palette::kLampLight).Glow(0.5f).Box(base + Vec3{0, 1.15f, 0}, {0.3f, 0.2f, 0.52f}).Glow(0);
    shrine.Paint(palette::kRock).Cone(base + Vec3{0, 1.32f, 0}, 0.45f, 0.05f, 0.35f, 4);
  }
  const float rope = kStepsFoot + 0.3f;
  shrine.Paint(palette::kWoodLight)
      .Tube({{-kStepsWidth / 2 - 0.2f, kKerb + 1.0f, rope},
             {0, kKerb + 0.75f, rope},
             {kStepsWidth / 2 + 0.2f, kKerb + 1.0f, rope}},
            {0.05f}, 5);
  shrine.Paint(palette::kSnow);
  for (int streamer = 0; streamer < 4; ++streamer)
    shrine.Box({-1.2f + 0.8f * streamer, kKerb + 0.6f, rope}, {0.08f, 0.3f, 0.01f});
  AddScenery(scene, "Shrine", shrine.Build());
  AddSolid(scene, "ShrineSteps", {0, kFootHeight / 2, (kStepsFoot + kShrineWall) / 2},
           {kStepsWidth + 0.8f, kFootHeight, kStepsFoot - kShrineWall});
  AddSolid(scene, "ShrineRope", {0, kKerb + 1, rope}, {kStepsWidth + 1.2f, 2, 0.3f}, game::layer::kBarrier);
  Object& trees = scene.Create("ShrineTrees");
  campus::AddCherryTree(trees, gate + Vec3{-4.5f, 0, -1}, 1.1f, 71);
  campus::AddCherryTree(trees, gate + Vec3{4.8f, 0, 0.5f}, 1.0f, 72);
}

// The ground of the lots behind their front walls, as far back as the hill.
void AddLotGround(Scene& scene) {
  Object& ground = scene.Create("LotGround");
  campus::AddFloor(ground, {kHillFoot, kShrineWall, kFrontage, kPlatform.south}, kLotGround, Surface::kGrass,
                   game::tag::kGrass);
  // Beyond the railway: a fence, a strip of grass and a row of houses that face the track.
  campus::AddFloor(ground, {kHillFoot, kTrackFence, kSeawall + 6, kNorthHillFoot}, kNorthFlat,
                   Surface::kGrass, game::tag::kGrass);

  MeshBuilder fence;
  fence.Paint(palette::kSteel);
  for (float x = kHillFoot + 1; x < kSeawall + 5; x += 2.5f)
    fence.Cylinder({x, kNorthFlat, kTrackFence}, 0.04f, 1.6f, 5);
  fence.Rod({kHillFoot + 1, kNorthFlat + 1.6f, kTrackFence}, {kSeawall + 5, kNorthFlat + 1.6f, kTrackFence},
            0.03f);
  AddScenery(scene, "TrackFencePosts", fence.Build());
  MeshBuilder mesh;
  mesh.Paint(palette::kSteel)
      .Quad({kHillFoot + 1, kNorthFlat, kTrackFence}, {kHillFoot + 1, kNorthFlat + 1.6f, kTrackFence},
            {kSeawall + 5, kNorthFlat + 1.6f, kTrackFence}, {kSeawall + 5, kNorthFlat, kTrackFence});
  AddScenery(scene, "TrackFence", mesh.Build(), {}, campus::WireMaterial());
}

void AddHouses(Scene& scene, Hour hour) {
  constexpr Color kWalls[] = {palette::kCream, Rgb(0xFBE3E4), Rgb(0xD8F0E2),
                              Rgb(0xE8E0F6),   Rgb(0xFFF1C2), palette::kSnow};
  constexpr Color kRoofs[] = {Rgb(0x6F8FB4), palette::kIron, Rgb(0xC8705E), Rgb(0x57677E), palette::kTeal};
  constexpr Roof kKinds[] = {Roof::kGable, Roof::kHip, Roof::kGableEnd, Roof::kGable};
  RandomStream art{kArtSeed + 31};
  const auto pick = [&](float width, float depth, int storeys) {
    return HouseStyle{.width = width,
                      .depth = depth,
                      .storeys = storeys,
                      .wall = art.Pick(kWalls),
                      .roof = art.Pick(kRoofs),
                      .roofKind = art.Pick(kKinds),
                      .balcony = art.Value() < 0.5f,
                      .doorAt = width};
  };
  // Across the railway, facing it.
  for (int index = 0; index < 4; ++index) {
    const float x = kHillFoot + 8 + 9.5f * index;
    AddHouse(scene, "NorthHouse" + std::to_string(index), pick(8, 7, 2),
             {{x, kNorthFlat, kTrackFence + 4}, 0}, hour.evening);
  }
  // Up the hill, each on a foundation that reaches down to the slope.
  MeshBuilder foundations;
  int count = 0;
  for (float z = kShrineWall + 6; z < kNorthHillFoot - 4; z += 13) {
    for (const float x : {kHillFoot - 9.f, kHillFoot - 24.f}) {
      const float offset = art.Range(-2, 2);
      const float ground = std::min(LandHeight(x - 4, z + offset), LandHeight(x + 4, z + offset));
      const float top = std::max(LandHeight(x - 4, z + offset), LandHeight(x + 4, z + offset)) + 0.2f;
      foundations.Paint(palette::kConcrete)
          .Box({x - 3.5f, (ground - 1 + top) / 2, z + offset}, {7.4f, top - ground + 1, 9.4f});
      AddHouse(scene, "HillHouse" + std::to_string(count++), pick(9, 7, art.Value() < 0.6f ? 2 : 1),
               {{x, top, z + offset}, -90}, hour.evening);
    }
  }
  AddScenery(scene, "Foundations", foundations.Build());
}

// Trees on the hills: whole ones on the slopes nearest the street, simple ones farther up.
void AddWoods(Scene& scene) {
  Object& near = scene.Create("NearWoods");
  MeshBuilder far;
  RandomStream art{kArtSeed + 32};
  int seed = 100;
  const auto plant = [&](float x, float z) {
    const float ground = LandHeight(x, z) - 0.2f;
    const float size = art.Range(1.1f, 1.6f);
    const bool cherry = art.Value() < 0.25f;
    const bool close =
        Distance(Vec3{x, 0, z}, Vec3{kHillFoot, 0, std::clamp(z, kShrineWall, kNorthHillFoot)}) < 22;
    if (!close) {
      campus::DrawFarTree(far, {x, ground, z}, size, cherry);
    } else if (cherry) {
      campus::AddCherryTree(near, {x, ground, z}, size, seed++);
    } else {
      campus::AddLeafyTree(near, {x, ground, z}, size, seed++);
    }
  };
  for (int tree = 0; tree < 110; ++tree) {
    const float x = kHillFoot - art.Range(4, 140), z = art.Range(kShrineWall - 60, kNorthHillFoot + 80);
    if (std::abs(z - kTrackZ) < 9 && x > kHillFoot - 14) continue;
    plant(x, z);
  }
  for (int tree = 0; tree < 40; ++tree)
    plant(art.Range(kHillFoot, kSeawall + 24), kShrineWall - art.Range(7, 70));
  for (int tree = 0; tree < 40; ++tree)
    plant(art.Range(kHillFoot, kSeawall + 20), kNorthHillFoot + art.Range(5, 70));
  // Their shadows would fall on the hillside far from the street, beyond where the sun's map ever reaches.
  AddScenery(scene, "FarWoods", far.Build()).castsShadow = false;
}

// Soft blue ridges far inland, paler with distance.
void AddMountains(Scene& scene) {
  MeshBuilder ridges;
  RandomStream art{kArtSeed + 33};
  for (int peak = 0; peak < 12; ++peak) {
    const float angle = art.Range(-80, 80);
    const float distance = art.Range(480, 620);
    const Vec3 at = Vec3{-std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))} * distance;
    const float height = art.Range(90, 170);
    // Open at the foot, which lies under the land: the feet of neighbouring ridges would share a plane.
    ridges.Paint(Lerp(palette::kLavender, palette::kSkyBlue, art.Value()))
        .Lathe(at + Vec3{0, -10, 0},
               {{height * 1.6f, 0}, {height * 0.15f, height}, {height * 0.15f, height}, {0, height}}, 9);
  }
  AddScenery(scene, "Mountains", ridges.Build()).castsShadow = false;
}

}  // namespace

void AddHinterland(Scene& scene, Hour hour) {
  AddLand(scene);
  AddRetainingWalls(scene);
  AddShrine(scene);
  AddLotGround(scene);
  AddHouses(scene, hour);
  AddWoods(scene);
  AddMountains(scene);
}

void AddTown(Scene& scene, Hour hour) {
  AddStreet(scene, hour);
  AddWestSide(scene, hour);
  AddShop(scene, hour);
  AddStation(scene, hour);
  AddSeafront(scene, hour);
  AddHinterland(scene, hour);
}

}  // namespace content::city
