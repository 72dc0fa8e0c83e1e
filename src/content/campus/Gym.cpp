// The gym: a tall hall under a curved roof, with a sprung wooden floor, its court, two hoops, the school's
// pennants, its gear along the walls, and the corner where Dav changes before her run.
#include <algorithm>
#include <cmath>
#include <utility>

#include "content/campus/Doors.h"
#include "content/campus/Furniture.h"
#include "content/campus/GymKit.h"
#include "content/campus/Rooms.h"
#include "content/campus/Spots.h"
#include "game/Tags.h"

namespace content {
namespace campus {
namespace {

using namespace palette;
using Kind = Opening::Kind;
using game::layer::kBarrier;

constexpr Area kHall = plan::kGym;
constexpr Area kFloor = kHall.Grown(-kOuterWall);
constexpr float kWalls = 7;
constexpr float kCrown = 3;
constexpr float kWestDoor = 22, kSouthDoor = 12;
constexpr float kWideDoor = 1.8f;
constexpr Color kGymWalls = Rgb(0xEAF6F0);
constexpr Color kGymBand = Rgb(0x6CC4A4);
constexpr Color kPadding = Rgb(0x5A8FDC);
// Metres: the padding on the long walls stops this far short of the end walls, and this far clear of the
// south door's jamb, so that it never hangs across the doorway or the broom that bars it.
constexpr float kPaddingShortOfEnds = 4;
constexpr float kPaddingOffJamb = 0.3f;

std::vector<Band> GymBands() {
  return {{0, 0.5f, kConcrete, -1, 0.03f},
          {kWalls - 0.35f, kWalls, kGymBand, -1, 0.05f},
          {0.12f, kWalls, Rgb(0xF3FAF6), 1, 0.005f, kIndoorGlow},
          {0, 0.12f, kWoodDark, 1}};
}

void AddWalls(Object& gym, CampusFittings& fittings) {
  const float inset = kOuterWall / 2;
  const auto high = [](float from, float to, int count) { return Row(from, to, count, 2.4f, 4.4f, 6.2f); };
  std::vector<Opening> south = high(0.5f, kHall.Width() - 0.5f, 6);
  south.push_back({kSouthDoor - kHall.west - kDoorWidth / 2, kSouthDoor - kHall.west + kDoorWidth / 2, 0,
                   kDoorHeight, Kind::kDoorway});
  for (const Opening& low : Row(6, kHall.Width() - 1, 4, 2.0f, 1.6f, 2.6f)) south.push_back(low);
  std::vector<Opening> north = high(0.5f, kHall.Width() - 0.5f, 6);
  const float westDoor = kHall.north - kWestDoor;
  const std::vector<Opening> west{
      {westDoor - kWideDoor / 2, westDoor + kWideDoor / 2, 0, 2.6f, Kind::kDoorway},
      {2, 4.4f, 4.4f, 6.2f},
      {11.6f, 14, 4.4f, 6.2f}};
  const auto wall = [&](const Vec3& start, const Vec3& end, std::vector<Opening> openings) {
    AddWall(gym, {.start = start,
                  .end = end,
                  .height = kWalls,
                  .thickness = kOuterWall,
                  .color = kGymWalls,
                  .outside = -1,
                  .openings = std::move(openings),
                  .bands = GymBands()});
  };
  wall({kHall.west, 0, kHall.south + inset}, {kHall.east, 0, kHall.south + inset}, south);
  wall({kHall.east - inset, 0, kHall.south}, {kHall.east - inset, 0, kHall.north},
       {{3, 5.4f, 4.4f, 6.2f}, {10.6f, 13, 4.4f, 6.2f}});
  wall({kHall.east, 0, kHall.north - inset}, {kHall.west, 0, kHall.north - inset}, north);
  wall({kHall.west + inset, 0, kHall.north}, {kHall.west + inset, 0, kHall.south}, west);
  fittings.doors.push_back(
      AddSwingDoor(gym, {{kHall.west + inset, 0, kWestDoor}, 90}, kWideDoor, 2.6f, kGymBand));
  fittings.doors.push_back(
      AddSwingDoor(gym, {{kSouthDoor, 0, kHall.south + inset}, 0}, kDoorWidth, kDoorHeight, kGymBand, -100));
}

// A barrel vault along x, drawn as strips from one eave to the other.
void AddRoof(Object& gym) {
  constexpr int kStrips = 10;
  constexpr float kEaves = 0.5f;
  const float west = kHall.west - kEaves, east = kHall.east + kEaves;
  const float halfDepth = kHall.Depth() / 2 + kEaves, middle = kHall.Centre().z;
  const auto arc = [=](int strip, float lift) {
    const float angle = kPi * (static_cast<float>(strip) / kStrips - 0.5f);
    return Vec2{middle + std::sin(angle) * halfDepth, kWalls - 0.3f + kCrown * std::cos(angle) + lift};
  };
  AddOverhead(gym, "GymRoof", [=](MeshBuilder& mesh) {
    for (int strip = 0; strip < kStrips; ++strip) {
      const Vec2 a = arc(strip, 0), b = arc(strip + 1, 0);
      mesh.Paint(strip % 2 ? Rgb(0x79B8D8) : Rgb(0x83C0DE))
          .Quad({west, a.y, a.x}, {west, b.y, b.x}, {east, b.y, b.x}, {east, a.y, a.x});
      mesh.Paint(kSnow).Quad({east, a.y - 0.05f, a.x}, {east, b.y - 0.05f, b.x}, {west, b.y - 0.05f, b.x},
                             {west, a.y - 0.05f, a.x});
    }
    // The ends of the vault, filled in over the walls.
    for (const float x : {kHall.west + 0.02f, kHall.east - 0.02f}) {
      std::vector<Vec3> fan;
      for (int strip = 0; strip <= kStrips; ++strip) {
        const Vec2 point = arc(strip, -0.05f);
        fan.push_back({x, std::max(point.y, kWalls - 0.3f), std::clamp(point.x, kHall.south, kHall.north)});
      }
      mesh.Paint(kGymWalls);
      for (int strip = 0; strip < kStrips; ++strip) {
        const Vec3 base{x, kWalls - 0.3f, middle};
        // Seen from inside and out.
        mesh.Triangle(base, fan[strip + 1], fan[strip]).Triangle(base, fan[strip], fan[strip + 1]);
      }
    }
    // Steel arches inside, and lamps hanging from them.
    mesh.Paint(kSteel);
    for (float x = kHall.west + 3; x < kHall.east - 2; x += 4) {
      for (int strip = 0; strip < kStrips; ++strip) {
        const Vec2 a = arc(strip, -0.12f), b = arc(strip + 1, -0.12f);
        mesh.Rod({x, a.y, a.x}, {x, b.y, b.x}, 0.08f, 4);
      }
      mesh.Paint(kLampLight)
          .Glow(1)
          .Cylinder({x, kWalls + 1.3f, middle - 3}, 0.3f, 0.12f, 8)
          .Cylinder({x, kWalls + 1.3f, middle + 3}, 0.3f, 0.12f, 8);
      mesh.Glow(0).Paint(kSteel);
    }
  });
  AddSolid(gym, kHall.Centre(kWalls + 0.2f), {kHall.Width(), 0.4f, kHall.Depth()});
}

void DrawHoop(MeshBuilder& mesh, float wallX, float facing) {
  const Vec3 board{wallX + facing * 0.6f, 3.3f, kHall.Centre().z};
  mesh.Paint(kSteel).Box({wallX + facing * 0.3f, 3.1f, board.z}, {0.6f, 0.08f, 0.08f});
  mesh.Paint(kSnow).Box(board, {0.04f, 1.05f, 1.8f});
  mesh.Paint(kCrimson).Box(board + Vec3{facing * 0.025f, -0.15f, 0}, {0.01f, 0.45f, 0.6f});
  mesh.Paint(kSnow).Box(board + Vec3{facing * 0.03f, -0.15f, 0}, {0.01f, 0.39f, 0.54f});
  std::vector<Vec3> ring;
  for (int at = 0; at <= 12; ++at) {
    const float turn = 2 * kPi * at / 12;
    ring.push_back(board + Vec3{facing * (0.28f + 0.23f * std::cos(turn)), -0.42f, 0.23f * std::sin(turn)});
  }
  mesh.Paint(kOrange).Tube(ring, {0.018f}, 4);
  mesh.Paint(kSnow).Cone(board + Vec3{facing * 0.28f, -0.85f, 0}, 0.15f, 0.22f, 0.42f, 8);
}

// The court is painted onto the boards as one picture rather than built of thin strips: seen from the far
// end, its lines fade into the floor as a painted line does, instead of breaking into dashes.
constexpr Area kCourt = kFloor.Grown(-1.6f);
constexpr float kCourtLine = 0.14f;
constexpr float kCourtLift = 0.004f;
constexpr float kCourtMargin = 0.2f;
constexpr Vec2 kCourtSize{kCourt.Width() + 2 * kCourtMargin, kCourt.Depth() + 2 * kCourtMargin};
// Pixels to a metre of the court's picture.
constexpr float kCourtPixels = 48;
constexpr float kCentreCircle = 1.8f;
// The keys under the hoops: how far they reach in from the end lines, and how wide they are.
constexpr float kKeyDepth = 2.5f;
constexpr float kKeyWidth = 4.9f;

struct CourtLine {
  Vec2 from, to;
  Color color;
};

// Metres from the court's centre. The court is the same mirrored either way, so the picture may lie either
// way.
std::vector<CourtLine> CourtLines() {
  const float west = -kCourt.Width() / 2, east = -west, south = -kCourt.Depth() / 2, north = -south;
  const float keySide = kKeyWidth / 2;
  std::vector<CourtLine> lines{{{west, south}, {east, south}, kCrimson},
                               {{west, north}, {east, north}, kCrimson},
                               {{west, south}, {west, north}, kCrimson},
                               {{east, south}, {east, north}, kCrimson},
                               {{0, south}, {0, north}, kCrimson}};
  for (const float end : {west, east}) {
    const float key = end + (end < 0 ? kKeyDepth : -kKeyDepth);
    lines.push_back({{key, -keySide}, {key, keySide}, kGold});
    for (const float side : {-keySide, keySide}) lines.push_back({{end, side}, {key, side}, kGold});
  }
  return lines;
}

float DistanceToLine(const Vec2& point, const CourtLine& line) {
  const Vec2 along = line.to - line.from;
  const float t = std::clamp(glm::dot(point - line.from, along) / glm::dot(along, along), 0.0f, 1.0f);
  return glm::length(point - (line.from + along * t));
}

// The paint's share of a pixel that lies `distance` from the middle of a line, for edges without steps.
float Coverage(float distance) {
  return std::clamp((kCourtLine / 2 - distance) * kCourtPixels + 0.5f, 0.0f, 1.0f);
}

Pixels PaintCourt(int width, int height) {
  const std::vector<CourtLine> lines = CourtLines();
  Pixels pixels{width, height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 at{(x + 0.5f) / kCourtPixels - kCourtSize.x / 2,
                    (y + 0.5f) / kCourtPixels - kCourtSize.y / 2};
      Color paint{0};
      float most = 0;
      for (const CourtLine& line : lines) {
        const float cover = Coverage(DistanceToLine(at, line));
        if (cover > most) paint = Color{line.color.r, line.color.g, line.color.b, most = cover};
      }
      const float circle = Coverage(std::abs(glm::length(at) - kCentreCircle));
      if (circle > most) paint = Color{kCrimson.r, kCrimson.g, kCrimson.b, circle};
      pixels.Set(x, y, paint);
    }
  }
  return pixels;
}

MaterialPtr CourtMaterial() {
  const int width = static_cast<int>(kCourtSize.x * kCourtPixels);
  const int height = static_cast<int>(kCourtSize.y * kCourtPixels);
  return Material::Make(
      {.mainTexture = Texture::FromPainter(width, height, [=] { return PaintCourt(width, height); }),
       .blend = Material::Blend::kTransparent,
       .shade = 0.8f,
       .onSurface = true});
}

// The school's pennants on the long walls, between the high windows and over the padding.
void AddPennants(Object& gym) {
  constexpr float kTop = 4.2f, kOffWall = 0.005f;
  const struct {
    float x;
    bool north;
    Color color, edge;
  } pennants[] = {{16.17f, false, kGymBand, kSnow},
                  {23.83f, false, kCrimson, kSnow},
                  {12.33f, true, kLemon, kNavy},
                  {27.67f, true, kSkyBlue, kSnow}};
  for (const auto& pennant : pennants) {
    const float z = pennant.north ? kFloor.north - kOffWall : kFloor.south + kOffWall;
    AddPennant(gym, {{pennant.x, kTop, z}, pennant.north ? 180.f : 0.f}, pennant.color, pennant.edge);
  }
}

void AddInside(Object& building, CampusFittings& fittings) {
  AddFloor(building, kFloor, 0, Surface::kGymFloor, game::tag::kWood);
  Object& gym = AddContents(building, {SeenAround(kHall, 8, kWalls + 0.5f)});
  // The painted court casts no shade of its own on the boards it is painted on.
  AddOverhead(
      gym, "Court",
      [](MeshBuilder& mesh) { mesh.Paint(kWhite).Floor(kCourt.Centre(kCourtLift), kCourtSize); },
      CourtMaterial());
  AddScenery(gym, "Fittings", [](MeshBuilder& mesh) {
    DrawHoop(mesh, kFloor.west, 1);
    DrawHoop(mesh, kFloor.east, -1);
    // Padding along the long walls, and bars to climb on the north one.
    mesh.Paint(kPadding);
    const float paddingEast = kFloor.east - kPaddingShortOfEnds;
    const float clearOfDoor = kSouthDoor + kDoorWidth / 2 + kPaddingOffJamb;
    const std::pair<float, float> walls[] = {
        {kFloor.south + 0.04f, std::max(kFloor.west + kPaddingShortOfEnds, clearOfDoor)},
        {kFloor.north - 0.04f, kFloor.west + kPaddingShortOfEnds}};
    for (const auto& [z, west] : walls) {
      mesh.Box({(west + paddingEast) / 2, 0.9f, z}, {paddingEast - west, 1.8f, 0.08f},
               side::kAll & ~side::kBottom);
    }
    mesh.Paint(kWood);
    for (float x = 16; x < 24; x += 0.9f)
      mesh.Box({x, 1.25f, kFloor.north - 0.15f}, {0.08f, 2.5f, 0.08f}, side::kWalls);
    for (float y = 0.3f; y < 2.5f; y += 0.3f)
      mesh.Rod({16, y, kFloor.north - 0.15f}, {23.2f, y, kFloor.north - 0.15f}, 0.02f, 4);
    // The scoreboard over the west door.
    mesh.Paint(kInk).Box({kFloor.west + 0.06f, 4.0f, 25.5f}, {0.1f, 0.9f, 2.2f});
    mesh.Paint(kLemon)
        .Glow(1)
        .Box({kFloor.west + 0.12f, 4.0f, 25.0f}, {0.02f, 0.4f, 0.6f})
        .Box({kFloor.west + 0.12f, 4.0f, 26.0f}, {0.02f, 0.4f, 0.6f});
    mesh.Glow(0);
  });
  // Along the walls, clear of the court, the doors and the routes across: stacked mats, carts of balls,
  // cones, the vaulting box with its springboard, benches, and a screen to change behind.
  AddMatStack(gym, {{14, 0, kFloor.north - 0.7f}, 0}, 5);
  AddBallCart(gym, {{kFloor.east - 0.6f, 0, 20.5f}, 0}, false);
  AddBallCart(gym, {{kFloor.east - 0.6f, 0, 17.6f}, 0}, true);
  AddCones(gym, {kFloor.east - 0.45f, 0, 19.25f});
  AddVaultingBox(gym, {{24.2f, 0, kFloor.north - 0.95f}, 180});
  AddNetPosts(gym, {kFloor.west + 0.3f, 0, kFloor.south + 0.35f});
  AddScoreTable(gym, {{24.6f, 0, kFloor.south + 0.45f}, 0});
  AddWallBench(gym, {{20, 0, kFloor.south + 0.45f}, 0}, 4);
  AddWallBench(gym, {{27, 0, kFloor.north - 0.45f}, 180}, 3);
  AddScenery(
      gym, "ChangingScreen",
      [](MeshBuilder& mesh) {
        mesh.Paint(kSnow);
        for (int panel = 0; panel < 3; ++panel) {
          mesh.Box({8.9f + 0.55f * panel, 0.95f, kFloor.north - 1.4f - 0.08f * (panel % 2)},
                   {0.55f, 1.7f, 0.04f});
        }
        mesh.Paint(kSteel).Box({9.45f, 0.05f, kFloor.north - 1.44f}, {1.7f, 0.1f, 0.2f});
      },
      nullptr, kIndoorsDistance);
  AddSolidBetween(gym, {8.6f, 0, kFloor.north - 1.55f}, {10.3f, 1.8f, kFloor.north - 1.3f}, kBarrier);
  fittings.hourHands.push_back(AddWallClock(gym, {{kFloor.east, 0, 25.5f}, -90}, 4.6f, 0.4f));
  AddPennants(gym);
}

void AddSign(Object& gym) {
  AddScenery(
      gym, "GymSign",
      [](MeshBuilder& mesh) {
        const auto facing = mesh.At({kHall.west - 0.02f, 0, kWestDoor}, 90);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kGymSign, {0, 3.5f, 0}, {0.9f, 0.9f});
      },
      PictureMaterial());
}

}  // namespace
}  // namespace campus

void AddGym(Scene& scene, CampusFittings& fittings) {
  Object& gym = scene.Create("Gym");
  campus::AddWalls(gym, fittings);
  campus::AddRoof(gym);
  campus::AddInside(gym, fittings);
  campus::AddSign(gym);
}

}  // namespace content
