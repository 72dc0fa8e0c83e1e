#include "content/scenes/menus/MenuStage.h"

#include "content/Palette.h"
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
  for (float x = kWest + 2; x < kEast; x += 4) {
    for (float z = kRoofEdge + 2; z < kRoofEdge + kDepth; z += 4) {
      mesh.Paint(Rgb(0xB9D3C2)).Floor({x, kRoofHeight + 0.11f, z}, {3.9f, 3.9f});
    }
  }
  mesh.Paint(kMist).Box({middle.x, kRoofHeight + 0.2f, kRoofEdge + 0.15f}, {kLength + 0.3f, 0.3f, 0.3f});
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

void DrawFittings(MeshBuilder& mesh) {
  const float floor = kRoofHeight + 0.1f;
  // The hut over the stairs, with its door.
  const Vec3 hut{kGathering.x + 9, floor, kRoofEdge + 12};
  mesh.Paint(kPlaster).Box(hut + Vec3{0, 1.6f, 0}, {5, 3.2f, 4}, side::kNoBottom);
  mesh.Paint(kRoof).Box(hut + Vec3{0, 3.3f, 0}, {5.4f, 0.2f, 4.4f});
  mesh.Paint(kSteel).Panel(hut + Vec3{-1, 1.1f, -2.02f}, {1.1f, 2.2f});
  // The water tank on its legs.
  const Vec3 tank{kGathering.x - 10, floor, kRoofEdge + 11};
  for (const Vec3 leg : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}}) {
    mesh.Paint(kSteel).Box(tank + leg + Vec3{0, 0.7f, 0}, {0.15f, 1.4f, 0.15f});
  }
  mesh.Paint(kSnow).Cylinder(tank + Vec3{0, 1.4f, 0}, 1.6f, 2.4f, 14);
  mesh.Paint(kMist).Cone(tank + Vec3{0, 3.8f, 0}, 1.65f, 0.4f, 0.5f, 14);
  // A bench by the railing, and planters with small trees.
  const Vec3 bench{kGathering.x - 6.5f, floor, kRoofEdge + 1.2f};
  mesh.Paint(kWood).Box(bench + Vec3{0, 0.45f, 0}, {2, 0.08f, 0.45f});
  mesh.Paint(kWood).Box(bench + Vec3{0, 0.75f, 0.2f}, {2, 0.35f, 0.06f});
  for (const float x : {-0.85f, 0.85f})
    mesh.Paint(kIron).Box(bench + Vec3{x, 0.22f, 0}, {0.08f, 0.44f, 0.4f});
  for (const float x : {kGathering.x - 7.5f, kGathering.x + 5.5f}) {
    const Vec3 planter{x, floor, kRoofEdge + 1};
    mesh.Paint(kWoodDark).Box(planter + Vec3{0, 0.35f, 0}, {1.1f, 0.7f, 1.1f}, side::kNoBottom);
    mesh.Paint(kSoil).Floor(planter + Vec3{0, 0.68f, 0}, {1, 1});
    mesh.Paint(kBark).Cone(planter + Vec3{0, 0.7f, 0}, 0.1f, 0.06f, 1.3f, 6);
    mesh.Paint(kBlossom).Sphere(planter + Vec3{0, 2.2f, 0}, 0.8f, 9, 5);
    mesh.Paint(kPink).Sphere(planter + Vec3{0.4f, 1.9f, 0.2f}, 0.5f, 7, 4);
  }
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
    DrawFittings(mesh);
  });
  Object& building = scene.Create("School");
  AddMesh(building, "Building", school, Material::Plain()).isStatic = true;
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
