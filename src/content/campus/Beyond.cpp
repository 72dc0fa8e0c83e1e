// What is seen over the fences: the street and the pavement outside the gate, the town's houses, and the
// hills that close the view all round but the sea's side. Nobody walks there but on the pavement.
#include <cmath>

#include "content/campus/Grounds.h"
#include "content/campus/Outdoor.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"

namespace content::campus {
namespace {

using namespace palette;
using game::layer::kBarrier;

// Metres. The land runs out to the coast at the boardwalk's seaward edge, and this far in every other way.
constexpr float kReach = 420;
constexpr float kCoast = plan::kBoardwalk.east;
// Over this many metres inland the hills rise from the shore.
constexpr float kCoastSlope = 90;
constexpr float kRoadSouth = plan::kGrounds.south - 11, kRoadNorth = plan::kGrounds.south - 3.4f;
// The stretch of pavement outside the gate that she can walk on.
constexpr Area kPavement{plan::kAxis - 16, plan::kGrounds.south - 3.2f, plan::kAxis + 16,
                         plan::kGrounds.south};

constexpr Color kFarGrass = Rgb(0x94CC7A);
constexpr Color kHouseWalls[] = {kCream, Rgb(0xFFE9EE), Rgb(0xE3F2EA), Rgb(0xE6F0FB), Rgb(0xFFF4D6), kSnow};
constexpr Color kHouseRoofs[] = {kRoof, Rgb(0xB5685E), Rgb(0x6E7891), Rgb(0x7FA37E), Rgb(0xC98E6A)};

template <class List>
const Color& PickOf(RandomStream& random, const List& list) {
  return list[static_cast<std::size_t>(random.Between(0, static_cast<int>(std::size(list)) - 1))];
}

// The ground outside, level where the town stands and rising into hills farther off, which come down to the
// shore rather than end at it in a cliff.
float HillHeight(float x, float z) {
  const float fromSchool =
      std::max({plan::kGrounds.west - x, z - plan::kGrounds.north, plan::kGrounds.south - z - 30, 0.f});
  const float rise = std::max(0.f, fromSchool - 25) * glm::smoothstep(0.f, kCoastSlope, kCoast - x);
  const float roll = 0.5f + 0.5f * std::sin(x * 0.021f + 1.3f) * std::cos(z * 0.017f);
  return rise * (0.16f + 0.14f * roll) +
         5 * std::sin(x * 0.05f) * std::sin(z * 0.043f) * std::min(1.f, rise / 40);
}

Color HillColor(float height, float x, float z) {
  const float shade = 0.5f + 0.5f * std::sin(x * 0.13f) * std::cos(z * 0.11f);
  const Color low = Lerp(kFarGrass, kGrassDark, shade * 0.6f);
  return Lerp(low, Rgb(0x6FA77C), std::clamp((height - 8) / 40, 0.f, 1.f));
}

// A grid of the land over an area, coloured by height. Under the grounds it lies just below their floors.
void DrawLand(MeshBuilder& mesh, const Area& area, int cells) {
  const auto point = [&](int i, int j) {
    const float x = std::lerp(area.west, area.east, float(i) / cells),
                z = std::lerp(area.south, area.north, float(j) / cells);
    return Vec3{x, HillHeight(x, z) - 0.05f, z};
  };
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      const Vec3 a = point(i, j), b = point(i, j + 1), c = point(i + 1, j + 1), d = point(i + 1, j);
      const Vec3 middle = (a + c) / 2.f;
      mesh.Paint(HillColor(middle.y, middle.x, middle.z)).Quad(a, b, c, d);
    }
  }
}

// A house, its front toward `spot`'s +z: walls, a gabled roof, and its face drawn on.
void DrawHouse(MeshBuilder& walls, MeshBuilder& faces, const Spot& spot, RandomStream& random) {
  const float width = random.Range(6, 9), depth = random.Range(6, 8), height = random.Between(1, 2) * 2.9f;
  const float ridge = height + random.Range(1.6f, 2.4f);
  const auto in = walls.At(spot.position, spot.yaw);
  walls.Paint(PickOf(random, kHouseWalls)).Box({0, height / 2, 0}, {width, height, depth}, side::kWalls);
  walls.Paint(Shaded(walls.pen.color, 0.97f));
  walls.Triangle({width / 2, height, depth / 2}, {0, ridge, depth / 2}, {-width / 2, height, depth / 2});
  walls.Triangle({-width / 2, height, -depth / 2}, {0, ridge, -depth / 2}, {width / 2, height, -depth / 2});
  const Color roof = PickOf(random, kHouseRoofs);
  walls.Paint(roof);
  const float w = width / 2 + 0.4f, d = depth / 2 + 0.4f;
  walls.Quad({-w, height - 0.3f, d}, {0, ridge + 0.05f, d}, {0, ridge + 0.05f, -d}, {-w, height - 0.3f, -d});
  walls.Quad({w, height - 0.3f, -d}, {0, ridge + 0.05f, -d}, {0, ridge + 0.05f, d}, {w, height - 0.3f, d});
  const auto front = faces.At(spot.At({0, 0, depth / 2 + 0.02f}), spot.yaw + 180);
  faces.Paint(kWhite);
  const Picture picture = random.Value() < 0.15f ? Picture::kShopFront : Picture::kHouseFront;
  for (int storey = 0; storey < static_cast<int>(height / 2.9f); ++storey) {
    DrawPicturePart(faces, picture, {0, 1.45f + 2.9f * storey, 0}, {width * 0.9f, 2.8f},
                    {0, storey == 0 ? 0.5f : 0}, {1, storey == 0 ? 1.0f : 0.5f});
  }
}

void AddTown(Object& grounds) {
  // A row across the street, and the lanes beyond the west fence.
  std::vector<Spot> houses;
  for (float x = -150; x < kCoast - 8; x += 10) houses.push_back({{x, 0, kRoadSouth - 6}, 0});
  for (float x = -140; x < kCoast - 20; x += 11) houses.push_back({{x + 4, 0, kRoadSouth - 20}, 0});
  for (float z = -50; z < 60; z += 10) houses.push_back({{plan::kGrounds.west - 14, 0, z}, 90});
  for (float z = -44; z < 70; z += 11) houses.push_back({{plan::kGrounds.west - 30, 0, z}, 90});
  for (float x = plan::kGrounds.west - 40; x < kCoast - 12; x += 12)
    houses.push_back({{x, 0, plan::kGrounds.north + 14}, 180});
  for (Spot& house : houses) house.position.y = HillHeight(house.position.x, house.position.z);

  AddScenery(grounds, "Town", [houses](MeshBuilder& walls) {
    RandomStream random{404};
    MeshBuilder faces;
    for (const Spot& house : houses) DrawHouse(walls, faces, house, random);
  });
  AddScenery(
      grounds, "TownFaces",
      [houses](MeshBuilder& faces) {
        RandomStream random{404};
        MeshBuilder walls;
        for (const Spot& house : houses) DrawHouse(walls, faces, house, random);
      },
      PictureMaterial());
}

void AddLand(Object& grounds) {
  const Area all{-kReach, -kReach, kCoast, kReach};
  AddScenery(grounds, "Land", [all](MeshBuilder& mesh) { DrawLand(mesh, all, 34); }).castsShadow = false;
  // Trees over the hills, thicker as they climb.
  AddScenery(grounds, "Woods", [](MeshBuilder& mesh) {
    RandomStream random{505};
    for (int tree = 0; tree < 260; ++tree) {
      const float x = random.Range(-kReach * 0.8f, kCoast - 10),
                  z = random.Range(-kReach * 0.8f, kReach * 0.8f);
      const float height = HillHeight(x, z);
      if (height < 3 || plan::kGrounds.Grown(40).Holds({x, 0, z})) continue;
      const float size = random.Range(2.2f, 4.0f);
      mesh.Paint(random.Value() < 0.2f ? kBlossom : (random.Value() < 0.5f ? kLeafDark : Rgb(0x5E9E6E)));
      mesh.Cone({x, height - 1, z}, size, 0.3f, size * 2.2f, 5);
    }
  });
}

void AddStreet(Object& grounds) {
  const float west = -kReach, east = kCoast;
  AddScenery(grounds, "Street", [=](MeshBuilder& mesh) {
    mesh.Paint(kAsphalt).Floor({(west + east) / 2, -0.02f, (kRoadSouth + kRoadNorth) / 2},
                               {east - west, kRoadNorth - kRoadSouth});
    // The kerb on the school's side; its top is paved round the pavement before the gate, which is a
    // floor of its own.
    const Area kerb{west, kRoadNorth, east, plan::kGrounds.south};
    mesh.Paint(kPaving).Box(kerb.Centre(0.06f), {kerb.Width(), 0.12f, kerb.Depth()}, side::kBack);
    for (const Area& paved : Without(kerb, {kPavement})) DrawFloor(mesh, paved, 0.12f);
    mesh.Paint(kPaving).Box({(west + east) / 2, 0.06f, kRoadSouth - 1.5f}, {east - west, 0.12f, 3},
                            side::kTop | side::kFront);
  });
  AddScenery(
      grounds, "RoadLines",
      [=](MeshBuilder& mesh) {
        mesh.Paint(kSnow);
        for (float x = west; x < east; x += 6)
          mesh.Box({x, -0.015f, (kRoadSouth + kRoadNorth) / 2}, {3, 0.01f, 0.15f}, side::kTop);
        mesh.Paint(kLemon).Box({(west + east) / 2, -0.015f, kRoadNorth - 0.3f}, {east - west, 0.01f, 0.12f},
                               side::kTop);
      },
      PaintMaterial());
  // Where she can stand, and the guard rails round it.
  AddFloor(grounds, kPavement, 0.12f, Surface::kPaving);
  AddScenery(
      grounds, "GuardRail",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSnow);
        const float z = kPavement.south + 0.1f;
        for (float x = kPavement.west; x <= kPavement.east; x += 2)
          mesh.Cylinder({x, 0.12f, z}, 0.05f, 0.8f, 6);
        mesh.Box({plan::kAxis, 0.8f, z}, {kPavement.Width(), 0.22f, 0.05f});
        for (const float x : {kPavement.west, kPavement.east})
          mesh.Box({x, 0.55f, (kPavement.south + kPavement.north) / 2}, {0.05f, 0.22f, kPavement.Depth()});
      },
      nullptr, kFixtureDistance);
  AddSolidBetween(grounds, {kPavement.west, 0, kPavement.south - 0.2f},
                  {kPavement.east, 1.2f, kPavement.south + 0.15f}, kBarrier);
  for (const float x : {kPavement.west, kPavement.east}) {
    AddSolidBetween(grounds, {x - 0.15f, 0, kPavement.south}, {x + 0.15f, 1.2f, kPavement.north}, kBarrier);
  }
  // Telegraph poles along the far side, and a bus stop.
  AddScenery(
      grounds, "Poles",
      [=](MeshBuilder& mesh) {
        mesh.Paint(Rgb(0xB8B2AA));
        std::vector<Vec3> tops;
        for (float x = west + 20; x < east; x += 30) {
          mesh.Cylinder({x, 0, kRoadSouth - 0.6f}, 0.16f, 8, 6)
              .Box({x, 7.4f, kRoadSouth - 0.6f}, {1.4f, 0.1f, 0.1f});
          tops.push_back({x, 7.4f, kRoadSouth - 0.6f});
        }
        mesh.Paint(kIron);
        for (std::size_t at = 0; at + 1 < tops.size(); ++at) {
          for (const float side : {-0.6f, 0.6f}) {
            const Vec3 from = tops[at] + Vec3{0, 0, side}, to = tops[at + 1] + Vec3{0, 0, side};
            mesh.Tube({from, (from + to) / 2.f - kUp * 0.7f, to}, {0.015f}, 3);
          }
        }
        const Vec3 stop{plan::kAxis + 10, 0.12f, kRoadSouth - 1.2f};
        mesh.Paint(kSkyBlue).Box(stop + Vec3{0, 2.3f, 0}, {3, 0.1f, 1.4f});
        mesh.Paint(kSteel)
            .Box(stop + Vec3{-1.4f, 1.15f, -0.5f}, {0.08f, 2.3f, 0.08f})
            .Box(stop + Vec3{1.4f, 1.15f, -0.5f}, {0.08f, 2.3f, 0.08f});
        mesh.Paint(kWood).Box(stop + Vec3{0, 0.45f, -0.4f}, {2.4f, 0.06f, 0.4f});
      },
      nullptr, kSkylineDistance);
}

}  // namespace

void AddBeyond(Object& grounds) {
  AddLand(grounds);
  AddTown(grounds);
  AddStreet(grounds);
}

}  // namespace content::campus
