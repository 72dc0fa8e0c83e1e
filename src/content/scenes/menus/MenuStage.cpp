#include "content/scenes/menus/MenuStage.h"

#include "content/Palette.h"
#include "content/campus/Outdoor.h"
#include "content/campus/RoofFittings.h"
#include "content/scenes/menus/Neighbourhood.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Tags.h"
#include "game/customisation/MapMenu.h"

namespace content::stage {
namespace {

using namespace palette;

constexpr float kLength = 40;
constexpr float kDepth = 18;
constexpr float kWest = kGathering.x - kLength / 2;
constexpr float kEast = kGathering.x + kLength / 2;
constexpr float kStorey = 3.8f;
// The top of the roof's slab, and how far the deck's tiled coat lies over it.
constexpr float kFloor = kRoofHeight + 0.1f;
constexpr float kDeckLift = 0.01f;

void DrawWindows(MeshBuilder& mesh) {
  for (int storey = 0; storey < 2; ++storey) {
    const float y = 2.2f + kStorey * static_cast<float>(storey);
    mesh.Paint(kSnow).Box({kGathering.x, y - 1.05f, kRoofEdge - 0.08f}, {kLength - 1, 0.22f, 0.16f});
    for (float x = kWest + 2.5f; x < kEast - 1.5f; x += 2.5f) {
      mesh.Paint(kSnow).Panel({x, y, kRoofEdge - 0.02f}, {2.1f, 1.9f});
      mesh.Paint(kGlass).Glow(0.2f).Panel({x, y, kRoofEdge - 0.04f}, {1.9f, 1.7f}).Glow(0);
      mesh.Paint(kSteel).Panel({x, y, kRoofEdge - 0.05f}, {0.06f, 1.7f});
    }
  }
}

void DrawBuilding(MeshBuilder& mesh) {
  const Vec3 middle{kGathering.x, kRoofHeight / 2, kRoofEdge + kDepth / 2};
  mesh.Paint(kPlaster).Box(middle, {kLength, kRoofHeight, kDepth}, side::kWalls);
  DrawWindows(mesh);
  // The roof's floor, and the low wall round its edge.
  mesh.Paint(kConcrete).Box({middle.x, kRoofHeight + 0.05f, middle.z}, {kLength + 0.3f, 0.1f, kDepth + 0.3f},
                            side::kTop | side::kWalls);
  // The kerb along the edge reaches a centimetre past the slab's ends, out of the planes of its sides.
  mesh.Paint(kMist).Box({middle.x, kRoofHeight + 0.2f, kRoofEdge + 0.15f}, {kLength + 0.32f, 0.3f, 0.3f});
}

// A tall railing of posts and rails, painted the pale green of school roofs.
void DrawRailing(MeshBuilder& mesh) {
  constexpr Color kRail = Rgb(0x9FCBB5);
  constexpr float kTop = kRoofHeight + 1.25f;
  const float z = kRoofEdge + 0.2f;
  for (float x = kWest + 0.3f; x <= kEast; x += 1.6f) {
    mesh.Paint(kRail).Box({x, (kRoofHeight + kTop) / 2 + 0.25f, z},
                          {0.07f, kTop - kRoofHeight - 0.5f, 0.07f});
  }
  for (const float y : {kRoofHeight + 0.75f, kTop - 0.04f}) {
    mesh.Paint(kRail).Box({kGathering.x, y, z}, {kLength, 0.07f, 0.09f});
  }
  for (const float x : {kWest + 0.2f, kEast - 0.2f}) {
    mesh.Paint(kRail).Box({x, kTop - 0.04f, kRoofEdge + kDepth / 2}, {0.09f, 0.07f, kDepth});
  }
}

// The hut over the stairs, with its door.
void DrawHut(MeshBuilder& mesh) {
  const Vec3 hut{kGathering.x + 9, kFloor, kRoofEdge + 12};
  mesh.Paint(kPlaster).Box(hut + Vec3{0, 1.6f, 0}, {5, 3.2f, 4}, side::kNoBottom);
  mesh.Paint(kRoof).Box(hut + Vec3{0, 3.3f, 0}, {5.4f, 0.2f, 4.4f});
  mesh.Paint(kSnow).Box(hut + Vec3{-1, 1.15f, -2.02f}, {1.3f, 2.3f, 0.04f});
  mesh.Paint(kSteel).Panel(hut + Vec3{-1, 1.1f, -2.05f}, {1.1f, 2.2f});
  mesh.Paint(kLampLight).Glow(0.6f).Box(hut + Vec3{-1, 2.55f, -2.08f}, {0.3f, 0.12f, 0.12f}).Glow(0);
}

// What the roof carries: the deck's tiled coat, the water tank, units that hum and their duct, vents,
// planters along the railing and benches. The front, where the girls stand, stays open.
void AddFittings(Scene& scene) {
  Object& roof = scene.Create("RoofFittings");
  campus::AddScenery(
      roof, "RoofDeck",
      [](MeshBuilder& mesh) {
        campus::DrawFloor(mesh, {kWest + 0.1f, kRoofEdge + 0.3f, kEast - 0.1f, kRoofEdge + kDepth - 0.1f},
                          kFloor + kDeckLift);
      },
      campus::SurfaceMaterial(campus::Surface::kRoofDeck))
      .castsShadow = false;
  campus::AddWaterTank(roof, {kGathering.x - 10, kFloor, kRoofEdge + 11}, 1.5f, 90);
  for (const float x : {kGathering.x - 15, kGathering.x - 13})
    campus::AddCoolingUnit(roof, {{x, kFloor, kRoofEdge + 8}, 0});
  campus::AddDuct(roof, {kGathering.x - 16, kFloor, kRoofEdge + 14},
                  {kGathering.x - 1, kFloor, kRoofEdge + 14});
  for (const Vec3& vent :
       {Vec3{kGathering.x - 5.4f, kFloor, kRoofEdge + 4.2f}, Vec3{kGathering.x + 14, kFloor, kRoofEdge + 3},
        Vec3{kGathering.x - 17, kFloor, kRoofEdge + 2}})
    campus::AddRoofVent(roof, vent);
  // Planters along the railing either side of the girls, and benches by them: the one on the right, turned
  // toward them, is in the picture.
  int seed = 80;
  for (const Area& planter :
       {Area{kGathering.x - 5.4f, kRoofEdge + 0.35f, kGathering.x - 2.9f, kRoofEdge + 0.95f},
        Area{kGathering.x + 3, kRoofEdge + 0.35f, kGathering.x + 6.2f, kRoofEdge + 0.95f},
        Area{kGathering.x - 16, kRoofEdge + 0.35f, kGathering.x - 12.8f, kRoofEdge + 0.95f},
        Area{kGathering.x + 12, kRoofEdge + 0.35f, kGathering.x + 15.2f, kRoofEdge + 0.95f}})
    campus::AddPlanterBox(roof, planter, kFloor, ++seed);
  campus::AddBench(roof, {{kGathering.x - 3.7f, kFloor, kRoofEdge + 3.3f}, 90});
  campus::AddBench(roof, {{kGathering.x + 4.6f, kFloor, kRoofEdge + 1.75f}, 0});
}

void AddSun(Scene& scene) {
  Object& sun = scene.Create("Sun");
  sun.SetRotation(Euler(38, 158, 0));
  auto& light = sun.Add<Light>();
  light.color = Rgb(0xFFF2DE);
  light.shadows = Light::Shadows::kSoft;
}

}  // namespace

void AddSchoolRoof(Scene& scene) {
  static const MeshPtr school = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    DrawBuilding(mesh);
    DrawRailing(mesh);
    DrawHut(mesh);
  });
  Object& building = scene.Create("School");
  AddMesh(building, "Building", school, Material::Plain()).isStatic = true;
  AddFittings(scene);
  AddSun(scene);
}

void AddScenery(Scene& scene) {
  town::AddCountryside(scene);
  AddSchoolRoof(scene);
  // What the streets run into: they go by its name. Like anyone who enters a trigger, it is no scenery.
  Object& end = scene.Create("Player", kStreetTurn);
  end.SetLayer(game::layer::kPlayer);
  end.Add<BoxCollider>(Vec3{0.5f, 1, 1});
  auto& streets = scene.Create("Streets").Add<game::MapMenu>();
  streets._mapTemplate = town::StreetTemplate();
  // The first is about to ask for the second.
  scene.Instantiate(streets._mapTemplate, kStreetTurn + Vec3{-town::kTriggerAt - 0.5f, -kStreetTurn.y, 0});
}

}  // namespace content::stage
