// The road, the two walks and the station's plaza, and what stands along them.
#include "content/Palette.h"
#include "content/city/City.h"
#include "content/city/Kit.h"
#include "game/Tags.h"

namespace content::city {
namespace {

// The ground is a slab this thick, so that nothing falls through it.
constexpr float kMarkingLift = 0.006f;
constexpr float kPoleSpacing = 22;
constexpr float kPoleX = kWestWalk.west + 0.45f;
constexpr float kLampSpacing = 16;
constexpr float kLampX = kPromenade.west + 0.55f;
constexpr float kCrossingZ = 12.5f;
// Where the road meets the plaza, a crossing takes people over to the seafront.
constexpr float kPlazaCrossingZ = 48;

void AddGrounds(Scene& scene) {
  Object& street = scene.Create("Street");
  campus::AddFloor(street, {kRoad.west, kSouthEnd - 8, kRoad.east, kPlazaSouth}, 0, Surface::kRoad);
  // The walks run on past the end of the road to the shrine's wall, so that there is ground by its steps.
  campus::AddFloor(street, {kWestWalk.west, kShrineWall, kWestWalk.east, kWestWalk.north}, kKerb,
                   Surface::kPaving);
  campus::AddFloor(street, {kPromenade.west, kShrineWall, kPromenade.east, kPlaza.south}, kKerb,
                   Surface::kPaving);
  campus::AddFloor(street, kPlaza, kKerb, Surface::kPaving);

  // The kerbs, and the yellow strip that a cane can follow.
  MeshBuilder kerbs;
  kerbs.Paint(palette::kConcrete);
  for (const float x : {kRoad.west - 0.12f, kRoad.east + 0.12f}) {
    kerbs.Box({x, kKerb / 2, (kSouthEnd + kPlazaSouth) / 2}, {0.24f, kKerb + 0.01f, kPlazaSouth - kSouthEnd});
  }
  kerbs.Box({0, kKerb / 2, kPlazaSouth + 0.12f}, {kRoad.Width(), kKerb + 0.01f, 0.24f});
  AddScenery(scene, "Kerbs", kerbs.Build());
}

void AddMarkings(Scene& scene) {
  MeshBuilder paint;
  const float length = kPlazaSouth - kSouthEnd;
  paint.Paint(palette::kSnow);
  for (const float x : {kRoad.west + 0.35f, kRoad.east - 0.35f}) {
    paint.Floor({x, kMarkingLift, kSouthEnd + length / 2}, {0.15f, length});
  }
  for (float z = kSouthEnd + 2; z < kPlazaSouth - 4; z += 6) {
    if (std::abs(z - kCrossingZ) < 5 || std::abs(z - kPlazaCrossingZ) < 5) continue;
    paint.Paint(palette::kLemon).Floor({0, kMarkingLift, z + 1.5f}, {0.15f, 3});
  }
  paint.Paint(palette::kSnow);
  for (const float crossing : {kCrossingZ, kPlazaCrossingZ}) {
    for (float x = kRoad.west + 0.8f; x < kRoad.east - 0.5f; x += 0.9f) {
      paint.Floor({x, kMarkingLift, crossing}, {0.45f, 3});
    }
    paint.Floor({0, kMarkingLift, crossing - 2.3f}, {kRoad.Width() - 0.7f, 0.3f});
  }
  // The tactile strip.
  paint.Paint(palette::kLemon)
      .Floor({kWestWalk.east - 0.9f, kKerb + kMarkingLift, (kSouthEnd + kPlazaSouth) / 2}, {0.32f, length});
  AddScenery(scene, "Markings", paint.Build(), {}, campus::PaintMaterial());

  MeshBuilder drains;
  drains.Paint(palette::kIron);
  for (float z = kSouthEnd + 5; z < kPlazaSouth; z += 11) {
    for (const float x : {kRoad.west + 0.35f, kRoad.east - 0.35f})
      drains.Floor({x, kMarkingLift, z}, {0.3f, 0.6f});
  }
  AddScenery(scene, "Drains", drains.Build(), {}, campus::PaintMaterial());
}

void AddPoles(Scene& scene) {
  MeshBuilder poles;
  MeshBuilder wires;
  std::vector<float> along;
  for (float z = kSouthEnd + 6; z < kPlazaSouth + 4; z += kPoleSpacing) along.push_back(z);
  for (std::size_t index = 0; index < along.size(); ++index) {
    {
      const auto pole = poles.At({kPoleX, kKerb, along[index]});
      DrawUtilityPole(poles);
    }
    if (index + 1 == along.size()) continue;
    for (const float x : {-0.7f, 0.0f, 0.7f}) {
      DrawWire(wires, {kPoleX + x, kKerb + kPoleWireHeight + 0.08f, along[index]},
               {kPoleX + x, kKerb + kPoleWireHeight + 0.08f, along[index + 1]}, 0.45f);
    }
  }
  // The wires leave the last pole over the houses, toward the hill.
  for (const float x : {-0.7f, 0.0f}) {
    DrawWire(wires, {kPoleX + x, kKerb + kPoleWireHeight + 0.08f, along.front()},
             {-24 + x, 11, kSouthEnd - 4}, 0.8f);
  }
  AddScenery(scene, "UtilityPoles", poles.Build());
  AddScenery(scene, "Wires", wires.Build());
  for (const float z : along) {
    AddSolid(scene, "Pole", {kPoleX, kKerb + 4, z}, {0.36f, 8, 0.36f});
  }
}

void AddLamps(Scene& scene, Hour hour) {
  MeshBuilder lamps;
  for (float z = kSouthEnd + 8; z < kPlazaSouth; z += kLampSpacing) {
    const auto lamp = lamps.At({kLampX, kKerb, z}, 90);
    DrawStreetLamp(lamps, hour.evening);
    AddSolid(scene, "Lamp", {kLampX, kKerb + 2, z}, {0.3f, 4, 0.3f}, game::layer::kBarrier);
  }
  AddScenery(scene, "Lamps", lamps.Build());
}

// A bus stop on the seafront side: its sign, a roof and a bench to wait on.
void AddBusStop(Scene& scene) {
  constexpr Vec3 kStop{kPromenade.west + 1.2f, kKerb, 30};
  MeshBuilder stop;
  stop.Paint(palette::kSteel).Cylinder(kStop + Vec3{-0.4f, 0, -2.2f}, 0.04f, 2.4f, 6);
  {
    const auto sign = stop.At(kStop + Vec3{-0.4f, 2.55f, -2.2f}, Euler(90, 90, 0));
    stop.Paint(palette::kBlue).Cylinder(Vec3{0, -0.03f, 0}, 0.3f, 0.06f, 14);
    stop.Paint(palette::kSnow).Cylinder(Vec3{0, -0.035f, 0}, 0.2f, 0.07f, 14);
  }
  stop.Paint(palette::kSnow);
  for (const float z : {-1.1f, 1.1f}) stop.Cylinder(kStop + Vec3{1.6f, 0, z}, 0.05f, 2.5f, 6);
  stop.Paint(palette::kSkyBlue).BevelledBox(kStop + Vec3{1.1f, 2.55f, 0}, {1.5f, 0.12f, 2.8f}, 0.05f);
  stop.Paint(palette::kGlass).Glow(0.15f).Box(kStop + Vec3{1.62f, 1.4f, 0}, {0.03f, 1.6f, 2.1f}).Glow(0);
  AddScenery(scene, "BusStop", stop.Build());
  campus::AddBench(scene.Create("BusStopBench"), {kStop + Vec3{1.2f, 0, 0}, 90});
  AddSolid(scene, "BusStop", kStop + Vec3{1.2f, 1.3f, 0}, {0.9f, 2.6f, 2.4f});
}

void AddPlazaFurniture(Scene& scene, Hour hour) {
  MeshBuilder plaza;
  RandomStream art{kArtSeed + 7};
  // A clock on a post, a map of the town and racks of bicycles.
  const Vec3 clock{5.5f, kKerb, 57.5f};
  plaza.Paint(palette::kIron).Cylinder(clock, 0.07f, 3.2f, 8);
  {
    const auto face = plaza.At(clock + Vec3{0, 3.5f, 0}, Euler(90, 0, 0));
    plaza.Paint(palette::kIron).Cylinder({0, -0.1f, 0}, 0.42f, 0.2f, 16);
    plaza.Paint(palette::kSnow)
        .Glow(hour.evening ? 0.8f : 0.2f)
        .Cylinder({0, -0.11f, 0}, 0.36f, 0.22f, 16)
        .Glow(0);
  }
  plaza.Paint(palette::kInk).Box(clock + Vec3{0, 3.6f, -0.12f}, {0.03f, 0.26f, 0.02f});
  plaza.Box(clock + Vec3{0.1f, 3.48f, -0.12f}, {0.2f, 0.03f, 0.02f});
  // The rack casts no shadow: its spokes and frames are lines too fine to show in the sun's map, at the cost
  // of as many triangles as a house.
  MeshBuilder rack;
  for (int bike = 0; bike < 5; ++bike) {
    constexpr Color kFrames[] = {palette::kSkyBlue, palette::kSnow, palette::kCoral, palette::kMint};
    campus::AddBicycle(rack, {{-5.6f + 0.75f * bike, kKerb, 53.6f}, 0}, art.Pick(kFrames));
  }
  rack.Paint(palette::kSteel).Rod({-6.0f, kKerb + 0.45f, 53.2f}, {-2.4f, kKerb + 0.45f, 53.2f}, 0.03f);
  AddScenery(scene, "Bicycles", rack.Build()).castsShadow = false;
  for (const float x : {-1.0f, 3.2f}) {
    const auto planter = plaza.At({x, kKerb, 59.4f});
    DrawPlanter(plaza, x < 0 ? palette::kCoral : palette::kLavender);
  }
  {
    const auto machine = plaza.At({7.7f, kKerb, 55}, 90);
    DrawVendingMachine(plaza, palette::kSkyBlue, hour.evening);
  }
  AddScenery(scene, "PlazaFurniture", plaza.Build());
  AddSolid(scene, "Clock", clock + Vec3{0, 1.6f, 0}, {0.3f, 3.2f, 0.3f}, game::layer::kBarrier);
  AddSolid(scene, "BicycleRack", {-4.1f, 0.6f, 53.6f}, {4.1f, 1.2f, 1.4f});
  AddSolid(scene, "Planters", {-1, 0.4f, 59.4f}, {1.2f, 0.8f, 0.5f});
  AddSolid(scene, "Planters", {3.2f, 0.4f, 59.4f}, {1.2f, 0.8f, 0.5f});
  AddSolid(scene, "VendingMachine", {7.7f, 1, 55}, {0.8f, 2, 1.1f});
}

}  // namespace

void AddStreet(Scene& scene, Hour hour) {
  AddGrounds(scene);
  AddMarkings(scene);
  AddPoles(scene);
  AddLamps(scene, hour);
  AddBusStop(scene);
  AddPlazaFurniture(scene, hour);
}

}  // namespace content::city
