/*
 * Builds a town that can go on without end: a street object with a trigger and a marker for the
 * one after it, and a fixed piece of land with hills. StreetTemplate takes its mesh from
 * StreetMesh, which keeps a few shared ones, each drawn by DrawStreet from a fixed seed. One
 * random stream runs through the rows, houses and trees in turn, so adding, dropping or reordering
 * a draw changes whatever comes later in that street. The helpers for houses, trees, poles and
 * lamps draw around their own origin, and mesh.At puts them in place.
 */
#include "content/scenes/menus/Neighbourhood.h"

#include <array>

#include "content/Palette.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"
#include "game/customisation/BoxTriggerMenu.h"

namespace content::town {
namespace {

using namespace palette;

// Metres across the street, from its middle line.
constexpr float kRoadHalf = 3.2f;
constexpr float kPavementHalf = 5.2f;
constexpr float kFrontRow = 9.5f;
constexpr float kBackRow = 25;
constexpr float kFarRow = 40;
// How far the gardens and fields of a street reach on either side.
constexpr float kGroundHalf = 60;
constexpr float kPlotWidth = 10;
// 100 / 10 gives 10 plots. The cast cuts off any remainder, so a width that doesn't divide the
// street's length would leave a bare strip at its far end.
constexpr int kPlots = static_cast<int>(kStreetLength / kPlotWidth);
constexpr int kVariants = 3;

struct HouseStyle {
  Color walls;
  Color roof;
  Color trim;
};

constexpr HouseStyle kStyles[] = {
    {kPlaster, kRoof, kSnow},
    {Rgb(0xFFE3D3), kCoral, kSnow},
    {Rgb(0xE3F1F5), Rgb(0x7FA7C9), kSnow},
    {Rgb(0xFFF1C9), kWoodDark, kSnow},
    {Rgb(0xE9E2F5), Rgb(0x9C7BB0), kSnow},
    {kSand, Rgb(0x6E8C6A), kSnow},
    {Rgb(0xF5D9DF), kSlate, kSnow},
    {kCream, Rgb(0x8C5C4A), kSnow},
};

// A window of two panes in a white frame, on a wall that faces -z at `front`.
void DrawWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, const HouseStyle& style) {
  // Frame, glass and bar each lie a little further out than the last, so that they don't flicker
  // in one plane. The glow goes back to 0 for whatever is painted next.
  mesh.Paint(style.trim).Panel(centre + Vec3{0, 0, -0.02f}, size + Vec2{0.16f});
  mesh.Paint(kGlass).Glow(0.15f).Panel(centre + Vec3{0, 0, -0.04f}, size).Glow(0);
  mesh.Paint(style.trim).Panel(centre + Vec3{0, 0, -0.05f}, {0.06f, size.y});
}

// A house whose front faces -z, standing on its plot's middle.
void DrawHouse(MeshBuilder& mesh, RandomStream& random, bool fenced, int mostFloors) {
  const HouseStyle& style = random.Pick(kStyles);
  const int floors = random.Between(1, mostFloors);
  const float width = random.Range(6.2f, 8.2f);
  const float depth = random.Range(5.5f, 7);
  // One floor gives walls of 3.2 and two give 6.1; the windows below climb by the same 2.9 a
  // floor.
  const float height = 2.9f * static_cast<float>(floors) + 0.3f;
  const float overhang = 0.45f;
  const float rise = random.Range(1.4f, 2.2f);

  mesh.Paint(Shaded(style.walls, 0.8f))
      .Box({0, 0.2f, 0}, {width + 0.2f, 0.4f, depth + 0.2f}, side::kNoBottom);
  mesh.Paint(style.walls).Box({0, height / 2, 0}, {width, height, depth}, side::kWalls);
  {
    // The ridge runs along the street, so the gables are the ends.
    const auto roof = mesh.At({0, height, 0}, 90);
    mesh.Paint(style.roof)
        .ExtrudeZ({{-depth / 2 - overhang, -0.1f}, {0, rise}, {depth / 2 + overhang, -0.1f}},
                  -width / 2 - overhang, width / 2 + overhang);
    mesh.Paint(style.walls)
        .ExtrudeZ({{-depth / 2, 0}, {0, rise - 0.12f}, {depth / 2, 0}}, -width / 2, width / 2);
  }

  const float front = -depth / 2;
  // The door sits to one side, under a little roof.
  const float doorX = random.Value() < 0.5f ? -width / 2 + 1.3f : width / 2 - 1.3f;
  // The panel spans 0.4 to 2.5, so the door starts at the top of the plinth, which stands 0.1
  // proud of the wall and would hide anything lower.
  mesh.Paint(kWoodDark).Panel({doorX, 1.05f + 0.4f, front - 0.02f}, {1, 2.1f});
  mesh.Paint(style.roof).Box({doorX, 2.75f, front - 0.45f}, {1.7f, 0.12f, 0.9f});
  for (int floor = 0; floor < floors; ++floor) {
    const float y = 1.7f + 2.9f * static_cast<float>(floor);
    for (const float x : {-width / 4, width / 4}) {
      // Drops the ground-floor window on the door's side. With a width of 8 and the door at -2.7,
      // the window at -2 is 0.7 away and goes, while the one at 2 is 4.7 away and stays.
      if (floor == 0 && std::abs(x - doorX) < 1.6f) continue;
      DrawWindow(mesh, {x, y, front}, {1.3f, 1.1f}, style);
    }
  }
  if (!fenced) return;
  // A low garden wall with a gap at the door.
  const float wallZ = front - 2.2f;
  mesh.Paint(kConcrete);
  // Each piece runs from the plot's edge to 0.9 short of the door's middle. For a door at -2.7 the
  // left one spans -5 to -3.6 and the right one -1.8 to 5. The door is at most 2.8 from the
  // middle, so neither length falls to zero.
  mesh.Box({(-kPlotWidth / 2 + doorX - 0.9f) / 2, 0.45f, wallZ},
           {doorX - 0.9f + kPlotWidth / 2, 0.9f, 0.25f});
  mesh.Box({(kPlotWidth / 2 + doorX + 0.9f) / 2, 0.45f, wallZ}, {kPlotWidth / 2 - doorX - 0.9f, 0.9f, 0.25f});
}

void DrawTree(MeshBuilder& mesh, RandomStream& random, bool blossom) {
  const float height = random.Range(2.6f, 3.6f);
  mesh.Paint(kBark).Cone({0, 0, 0}, 0.2f, 0.12f, height, 6);
  const Color crown = blossom ? kBlossom : kLeaf;
  const Color shade = blossom ? kPink : kLeafDark;
  mesh.Paint(crown).Sphere({0, height + 0.3f, 0}, 1.5f, 8, 5);
  mesh.Paint(shade).Sphere({0.9f, height - 0.2f, 0.3f}, 1, 7, 4);
  mesh.Paint(crown).Sphere({-0.8f, height - 0.1f, -0.4f}, 1.1f, 7, 4);
}

void DrawPole(MeshBuilder& mesh) {
  mesh.Paint(kConcrete).Cylinder({0, 0, 0}, 0.13f, 7.5f, 6);
  mesh.Paint(kSteel).Box({0, 7.1f, 0}, {0.12f, 0.12f, 1.6f});
  mesh.Paint(kIron).Box({0, 4.2f, 0.25f}, {0.3f, 0.5f, 0.3f});
}

void DrawLamp(MeshBuilder& mesh) {
  mesh.Paint(kIron).Cylinder({0, 0, 0}, 0.06f, 4, 6);
  mesh.Paint(kIron).Rod({0, 3.9f, 0}, {0, 4.1f, 0.7f}, 0.05f);
  mesh.Paint(kLampLight).Glow(0.6f).Sphere({0, 3.95f, 0.75f}, 0.2f, 8, 4).Glow(0);
}

void DrawStreetBed(MeshBuilder& mesh) {
  const float middle = -kStreetLength / 2;
  // Grass, back lane, road and dashes lie 0.01 apart in height, in the order in which they must
  // cover each other.
  mesh.Paint(kGrassDark).Floor({middle, 0.01f, 0}, {kStreetLength, 2 * kGroundHalf});
  mesh.Paint(kAsphalt).Floor({middle, 0.02f, -(kBackRow - 6)}, {kStreetLength, 3});
  mesh.Paint(kAsphalt).Floor({middle, 0.03f, 0}, {kStreetLength, 2 * kRoadHalf});
  // The dashes run from -98.5 to -3.5. Their step of 5 divides the street's length, so the next
  // street, 100 further back, carries on the same rhythm.
  for (float x = -kStreetLength + 1.5f; x < 0; x += 5) {
    mesh.Paint(kSnow).Floor({x, 0.04f, 0}, {2.4f, 0.16f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    const float centre = side * (kRoadHalf + kPavementHalf) / 2;
    mesh.Paint(kPaving).Box({middle, 0.08f, centre}, {kStreetLength, 0.16f, kPavementHalf - kRoadHalf},
                            side::kTop | side::kLeft | side::kRight | side::kFront | side::kBack);
  }
}

// Overhead wires run from pole to pole along one side, as in any Japanese town.
void DrawWires(MeshBuilder& mesh, float z) {
  // Both wires are at their full height at x = -100 and x = 0, so those of adjoining streets meet.
  for (const float height : {6.9f, 6.4f}) {
    std::vector<Vec3> path;
    for (float x = -kStreetLength; x <= 0.01f; x += kPlotWidth / 2) {
      const float along = std::fmod(x + kStreetLength, 2 * kPlotWidth) / (2 * kPlotWidth);
      path.push_back({x, height - 0.5f * std::sin(along * kPi), z});
    }
    mesh.Paint(kIron).Outline(0).Tube(path, {0.02f}, 3).Outline(1);
  }
}

struct Row {
  float z;
  bool facingStreet;
  bool fenced;
  int mostFloors;
};

void DrawRow(MeshBuilder& mesh, RandomStream& random, const Row& row) {
  const float z = row.z;
  for (int plot = 0; plot < kPlots; ++plot) {
    // Plots count back from the street's near end: plot 0 is centred on -5 and plot 9 on -95.
    const float x = -kPlotWidth * (static_cast<float>(plot) + 0.5f);
    const bool gap = random.Value() < 0.18f;
    if (gap) {
      const auto tree = mesh.At({x + random.Range(-2, 2), 0, z + random.Range(-2, 2)});
      DrawTree(mesh, random, random.Value() < 0.6f);
      continue;
    }
    {
      // A house is drawn facing -z, which already looks at the street from the +z side. On the -z
      // side it takes a half turn to do so; the far row, at -40 and not facing the street, stays
      // at 0 and shows it its back. The braces end the house's frame before the tree below is
      // placed in the street's own space.
      const auto house = mesh.At({x, 0, z}, row.facingStreet == (z < 0) ? 180.0f : 0.0f);
      DrawHouse(mesh, random, row.fenced, row.mostFloors);
    }
    if (random.Value() < 0.45f) {
      // Near the plot's edge and 5.5 towards the street; for the front rows that is z = 4 or -4,
      // on the pavement.
      const auto tree = mesh.At({x + kPlotWidth / 2 - 0.6f, 0, z + (z < 0 ? 5.5f : -5.5f)});
      DrawTree(mesh, random, random.Value() < 0.7f);
    }
  }
}

void DrawStreet(MeshBuilder& mesh, std::uint64_t seed) {
  RandomStream random{seed};
  DrawStreetBed(mesh);
  DrawRow(mesh, random, {-kFrontRow, true, true, 2});
  // The houses right under the school's roof are low, so as not to stand in the way of the view.
  DrawRow(mesh, random, {kFrontRow, true, true, 1});
  // Beyond them the school's grounds begin.
  DrawRow(mesh, random, {-kBackRow, true, false, 2});
  DrawRow(mesh, random, {-kFarRow, false, false, 2});
  const float poleZ = -(kPavementHalf - 0.4f);
  for (float x = -kPlotWidth; x > -kStreetLength; x -= 2 * kPlotWidth) {
    // 0.16 is the top of the pavement. The poles stand at -10, -30 and so on to -90, a spacing
    // that also holds across the join to the next street.
    const auto pole = mesh.At({x, 0.16f, poleZ});
    DrawPole(mesh);
  }
  DrawWires(mesh, poleZ);
  for (float x = -kPlotWidth * 1.5f; x > -kStreetLength; x -= 2 * kPlotWidth) {
    // The lamp's arm reaches along +z, so the half turn points it at the road from this side.
    const auto lamp = mesh.At({x, 0.16f, kPavementHalf - 0.4f}, 180);
    DrawLamp(mesh);
  }
}

const MeshPtr& StreetMesh(int variant) {
  static const std::array<MeshPtr, kVariants> meshes = [] {
    std::array<MeshPtr, kVariants> made;
    for (int index = 0; index < kVariants; ++index) {
      // The index is captured by value, so each mesh keeps its own seed, 11, 18 or 25, however
      // late it is drawn.
      made[index] = MeshBuilder::Lazy([index](MeshBuilder& mesh) { DrawStreet(mesh, 11 + 7 * index); });
    }
    return made;
  }();
  // The variant must lie from 0 to kVariants - 1, as nothing here checks it. The reference stays
  // good because the array is static.
  return meshes[variant];
}

}  // namespace

Template StreetTemplate() {
  // The count lives in the lambda and survives from one street to the next, which is why it is
  // mutable. Streets take variants 0, 1, 2 and then 0 again.
  return [made = 0](Scene& scene) mutable -> Object& {
    Object& street = scene.Create("Street");
    street.SetTag(game::tag::kNeighborhood);
    auto& trigger = street.Add<BoxCollider>(Vec3{1, 4, 4}, Vec3{kTriggerAt, 2, 0});
    trigger.isTrigger = true;
    street.Add<game::BoxTriggerMenu>();
    AddMesh(street, "Houses", StreetMesh(made++ % kVariants), Material::Plain());
    street.AddChild("Traffic");
    // The order of the children matters: after the houses and the traffic this is child 2, the one
    // that marks where the next street goes.
    street.AddChild("NextStreet", {-kStreetLength, 0, 0});
    return street;
  };
}

void AddCountryside(Scene& scene) {
  static const MeshPtr land = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    // Just below the streets' own grass at 0.01, so that theirs covers it where they overlap.
    mesh.Paint(kGrass).Floor({0, -0.02f, 0}, {900, 900});
    RandomStream random{5};
    for (int hill = 0; hill < 9; ++hill) {
      // The centres are 75 apart before the random shift and sunk 6 below zero, so a hill 22 to 40
      // high shows 16 to 34 of it. The fixed seed gives the same skyline each time.
      const Vec3 at{-300 + 75.0f * static_cast<float>(hill) + random.Range(-20, 20), -6,
                    -150 - random.Range(0, 60)};
      const Vec3 radii{random.Range(60, 90), random.Range(22, 40), random.Range(30, 45)};
      mesh.Paint(hill % 2 ? kLeaf : kLeafDark).Ellipsoid(at, radii, 12, 6);
    }
  });
  Object& countryside = scene.Create("Countryside");
  AddMesh(countryside, "Land", land, Material::Plain()).isStatic = true;
}

}  // namespace content::town
