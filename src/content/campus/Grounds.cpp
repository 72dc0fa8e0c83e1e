// The school's grounds: paving and lawns, the avenue of cherries from the gate, the fountain's courtyard,
// the gardens, benches and lamps, and the boundary with its gate. The outbuildings and the land beyond are
// in files of their own.
#include "content/campus/Grounds.h"

#include "content/campus/Outdoor.h"
#include "content/campus/Spots.h"
#include "engine/physics/Collider.h"
#include "game/Tags.h"

namespace content {
namespace campus {
namespace {

using namespace palette;

constexpr float kLawnTop = 0.03f;
constexpr float kBoundaryHeight = 2.2f;
// The gateway, between its pillars.
constexpr float kGateWest = plan::kAxis - 4.5f, kGateEast = plan::kAxis + 4.5f;

constexpr Area kLawns[] = {
    // The front yard, to either side of the avenue.
    {-22, -26.5f, -10, -16},
    {2, -26.5f, 13, -16.5f},
    {-37, -17, -24, -10},
    // By the sea, either side of the path from the corridor's end.
    {16.8f, -10, 34.4f, 4.5f},
    {16.8f, 7.5f, 34.4f, 12.6f},
    // The gardens to the west.
    {-37.4f, 9, -31, 25},
    {-29, 9.6f, -12.2f, 16},
    {-29, 18, -12.2f, 32.6f},
    // Round the gym and along the north fence.
    {32.6f, 13, 34.4f, 32.6f},
    {4, 30.6f, 32.6f, 32.6f},
    // The courtyard's corners.
    {-12.2f, 11.6f, -9.6f, 14.2f},
    {1.6f, 11.6f, 4.2f, 14.2f},
    {-12.2f, 29.8f, -9.6f, 32.6f},
    {1.6f, 29.8f, 4.2f, 32.6f},
};

void AddLawn(Object& grounds, const Area& lawn) {
  AddFloor(grounds, lawn, kLawnTop, Surface::kGrass, game::tag::kGrass);
  AddScenery(grounds, "LawnEdge", [lawn](MeshBuilder& mesh) {
    mesh.Paint(kGrassDark)
        .Box(lawn.Centre(kLawnTop / 2), {lawn.Width(), kLawnTop, lawn.Depth()}, side::kWalls);
  });
}

void AddGround(Object& grounds) {
  std::vector<Area> holes{plan::kMainBuilding, plan::kGym, plan::kCookingClub, plan::kShed};
  for (const Area& paved : Without(plan::kGrounds, holes)) AddFloor(grounds, paved, 0, Surface::kPaving);
  for (const Area& lawn : kLawns) AddLawn(grounds, lawn);
  AddFountain(grounds, plan::kFountain);
  // A ring of darker stones round the fountain, and a line of them up the avenue.
  AddScenery(grounds, "Patterns", [](MeshBuilder& mesh) {
    mesh.Paint(Rgb(0xD6C7B4)).Disc(plan::kFountain + kUp * 0.008f, 4.4f, 24);
    mesh.Paint(kPaving).Disc(plan::kFountain + kUp * 0.012f, 3.6f, 24);
    mesh.Paint(Rgb(0xD6C7B4));
    for (float z = -27; z < -9; z += 1.2f)
      mesh.Box({plan::kAxis, 0.004f, z}, {3.2f, 0.008f, 0.5f}, side::kTop);
  });
}

void AddTrees(Object& grounds) {
  int seed = 0;
  const auto cherry = [&](float x, float z, float size = 1) {
    AddCherryTree(grounds, {x, kLawnTop, z}, size, ++seed);
  };
  const auto leafy = [&](float x, float z, float size = 1) {
    AddLeafyTree(grounds, {x, kLawnTop, z}, size, ++seed);
  };
  // The avenue from the gate, and the front lawns.
  for (const float z : {-24.5f, -19.0f}) {
    cherry(-11.2f, z, 1.1f);
    cherry(3.2f, z, 1.1f);
  }
  cherry(-19, -25.2f);
  cherry(-18.5f, -17.8f, 0.9f);
  cherry(-14.5f, -25.4f, 0.85f);
  cherry(6, -24.8f);
  cherry(11.8f, -24.6f, 0.9f);
  cherry(12, -17.6f);
  cherry(6.2f, -17.4f, 0.85f);
  leafy(-35, -12.5f, 1.1f);
  leafy(-30, -16.2f, 0.9f);
  // By the sea.
  cherry(20, -7.5f);
  cherry(33, -8, 0.9f);
  cherry(22, 10.6f, 0.9f);
  cherry(29, 10.4f);
  leafy(33.2f, 1.2f, 0.9f);
  leafy(31.6f, -23, 1.2f);
  // The gardens and the courtyard.
  cherry(-24, 29.4f, 1.1f);
  cherry(-15, 29.8f);
  cherry(-30, 12.8f, 0.9f);
  cherry(-17.5f, 13.4f, 0.9f);
  cherry(-18, 20.2f, 0.8f);
  for (const float x : {-10.9f, 2.9f}) {
    cherry(x, 12.9f, 0.9f);
    cherry(x, 31.2f, 0.9f);
  }
  leafy(-36, -4.5f);
  leafy(-36, 3.5f, 0.9f);
  for (float x = 6; x < 33; x += 4.5f) AddPine(grounds, {x, kLawnTop, 31.8f}, 1.1f, ++seed);
  for (float z = 15; z < 30; z += 5) leafy(33.6f, z, 0.8f);
}

void AddBenchesAndLamps(Object& grounds) {
  for (const Spot& bench : spots::kLunchBenches) {
    if (bench.position.y < plan::kStorey) AddBench(grounds, bench);
  }
  for (const Vec3& lamp :
       {Vec3{-9.3f, 0, -17}, Vec3{1.3f, 0, -17}, Vec3{-9.3f, 0, -26.2f}, Vec3{1.3f, 0, -26.2f},
        Vec3{-12.6f, 0, 20}, Vec3{4.2f, 0, 19.5f}, Vec3{-22, 0, 17}, Vec3{16.4f, 0, 4.2f}, Vec3{24, 0, 4.2f},
        Vec3{-34.5f, 0, -21}, Vec3{14.6f, 0, -13.5f}, Vec3{-35, 0, 7.4f}}) {
    AddLamp(grounds, lamp);
  }
}

// The school's flag on its pole, on the lawn by the avenue.
void AddFlagpole(Object& grounds) {
  const Vec3 foot{13, kLawnTop, -21};
  AddScenery(
      grounds, "Flagpole",
      [foot](MeshBuilder& mesh) {
        mesh.Paint(kConcrete).Box(foot + kUp * 0.1f, {0.8f, 0.2f, 0.8f});
        mesh.Paint(kSnow).Cone(foot + kUp * 0.2f, 0.07f, 0.04f, 9, 6);
        mesh.Paint(kGold).Sphere(foot + kUp * 9.25f, 0.1f, 6, 4);
        // The flag lifts a little in the sea breeze, toward the land.
        const Vec3 top = foot + kUp * 8.9f;
        mesh.Paint(kNavy).Quad(top - Vec3{0, 1.1f, 0}, top, top + Vec3{-1.7f, -0.15f, 0.2f},
                               top + Vec3{-1.6f, -1.25f, 0.25f});
        mesh.Quad(top + Vec3{-1.6f, -1.25f, 0.25f}, top + Vec3{-1.7f, -0.15f, 0.2f}, top,
                  top - Vec3{0, 1.1f, 0});
        mesh.Paint(kBlossom).Disc(top + Vec3{-0.82f, -0.6f, 0.12f}, 0.01f, 3);
      },
      nullptr, kSkylineDistance);
  AddSolid(grounds, foot + kUp * 0.5f, {0.8f, 1.0f, 0.8f}, game::layer::kBarrier);
}

void AddBeds(Object& grounds) {
  int seed = 0;
  for (const Area& bed :
       {Area{-31.5f, -9.3f, -17, -8.3f}, Area{2.5f, -9.3f, 15.5f, -8.3f}, Area{-31, 19, -23, 20.6f},
        Area{-31, 23.4f, -23, 25}, Area{23, 9.4f, 27, 10.6f}, Area{-31, 8.4f, -16.5f, 9.2f},
        Area{-7.5f, 8.4f, -5.8f, 11}, Area{-2.2f, 8.4f, -0.5f, 11}}) {
    AddFlowerBed(grounds, bed, ++seed);
  }
}

// The gate's two pillars with the school's crest, and its sliding leaf drawn back outside the wall.
void AddGate(Object& grounds, CampusFittings& fittings) {
  const float wall = plan::kGrounds.south;
  for (const float x : {kGateWest, kGateEast}) {
    AddScenery(
        grounds, "GatePillar",
        [x, wall](MeshBuilder& mesh) {
          mesh.BoxBetween({x - 0.45f, 0, wall - 0.45f}, {x + 0.45f, 2.4f, wall + 0.45f}, side::kWalls);
        },
        SurfaceMaterial(Surface::kBrick));
    AddScenery(grounds, "GateCap", [x, wall](MeshBuilder& mesh) {
      mesh.Paint(kConcrete).Box({x, 2.47f, wall}, {1.05f, 0.14f, 1.05f});
      mesh.Paint(kIron).Cylinder({x, 2.54f, wall}, 0.08f, 0.3f, 6);
      mesh.Paint(kLampLight).Glow(0.9f).Box({x, 3.0f, wall}, {0.32f, 0.45f, 0.32f});
      mesh.Glow(0).Paint(kIron).Cone({x, 3.22f, wall}, 0.26f, 0.02f, 0.2f, 4);
    });
    AddSolid(grounds, {x, 1.2f, wall}, {0.9f, 2.4f, 0.9f});
  }
  AddScenery(
      grounds, "GateSign",
      [wall](MeshBuilder& mesh) {
        const auto facing = mesh.At({kGateWest, 0, wall - 0.46f}, kNoRotation);
        mesh.Paint(kWhite);
        DrawPicture(mesh, Picture::kCrest, {0, 1.6f, 0}, {0.6f, 0.6f});
      },
      PictureMaterial());
  AddScenery(
      grounds, "GateLeaf",
      [wall](MeshBuilder& mesh) {
        mesh.Paint(kIron);
        const float z = wall - 0.7f, west = kGateWest - 0.6f - 8, east = kGateWest - 0.6f;
        mesh.Box({(west + east) / 2, 1.35f, z}, {east - west, 0.06f, 0.06f});
        mesh.Box({(west + east) / 2, 0.15f, z}, {east - west, 0.06f, 0.06f});
        for (float x = west; x <= east; x += 0.3f)
          mesh.Box({x, 0.75f, z}, {0.03f, 1.2f, 0.03f}, side::kWalls);
        for (float x = west + 0.5f; x < east; x += 2.0f) {
          mesh.Paint(kSteel).Cylinder({x, 0, z}, 0.06f, 0.1f, 6).Paint(kIron);
        }
      },
      nullptr, kFixtureDistance);
  // Off until school is over, when it stops her at the way home.
  Object& barriers = grounds.AddChild("AfterSchoolBarriers");
  barriers.SetLayer(game::layer::kBarrier);
  auto& shut = barriers.Add<BoxCollider>(Vec3{kGateEast - kGateWest, 2.5f, 0.4f},
                                         Vec3{plan::kAxis, 1.25f, wall - 0.2f});
  shut.SetEnabled(false);
  fittings.afterSchoolBarriers = barriers;
}

void AddBoundary(Object& grounds) {
  const Area& area = plan::kGrounds;
  AddRailedWall(grounds, {area.west, 0, area.south}, {kGateWest - 0.45f, 0, area.south}, 1.9f);
  AddRailedWall(grounds, {kGateEast + 0.45f, 0, area.south}, {area.east, 0, area.south}, 1.9f);
  AddWireFence(grounds, {{area.west, 0, area.south}, {area.west, 0, area.north}, {area.east, 0, area.north}},
               kBoundaryHeight);
  // Hedges inside the fence, clear of its wire, where the gardens meet it.
  constexpr float kClearOfWire = 0.1f;
  AddHedge(grounds, {area.west + kClearOfWire, -27.6f, area.west + 0.9f, -19}, 1.2f);
  AddHedge(grounds, {area.west + kClearOfWire, 26, area.west + 1.1f, 32.6f}, 1.4f);
  AddHedge(grounds, {-29, area.north - 1.2f, 4, area.north - 0.2f}, 1.3f);
}

}  // namespace
}  // namespace campus

void AddGrounds(Scene& scene, CampusFittings& fittings) {
  Object& grounds = scene.Create("Grounds");
  campus::AddGround(grounds);
  campus::AddTrees(grounds);
  campus::AddBenchesAndLamps(grounds);
  campus::AddBeds(grounds);
  campus::AddFlagpole(grounds);
  campus::AddGate(grounds, fittings);
  campus::AddBoundary(grounds);
  campus::AddOutbuildings(grounds, fittings);
  campus::AddBeyond(grounds);
}

}  // namespace content
