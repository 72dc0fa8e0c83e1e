// The houses along the landward side of the street, her home at the south end, and the walls that front them.
#include <vector>

#include "content/Palette.h"
#include "content/campus/Greenery.h"
#include "content/city/Buildings.h"
#include "content/city/City.h"
#include "game/Tags.h"

namespace content::city {
namespace {

// Houses face the street, toward +x.
constexpr float kFacingStreet = -90;
constexpr float kWallHeight = 1.15f;
constexpr float kWallThickness = 0.16f;

// A house on its lot: its front, the middle of its frontage along z, and its look.
struct Lot {
  const char* name;
  float front;
  float middle;
  HouseStyle style;
};

// South to north. The home, the shop and the café have lots of their own.
const std::vector<Lot>& Lots() {
  static const std::vector<Lot> lots{
      {"RovizHouse",
       kHomeFront,
       (kHomeLot.south + kHomeLot.north) / 2,
       {.width = 11,
        .depth = 8,
        .wall = Rgb(0xFBE3E4),
        .roof = Rgb(0x6F8FB4),
        .roofKind = Roof::kGable,
        .balcony = true,
        .doorAt = kHomeDoorZ - (kHomeLot.south + kHomeLot.north) / 2,
        .door = palette::kWoodDark}},
      {"HouseMint",
       -9.8f,
       -31.5f,
       {.width = 9,
        .depth = 8,
        .wall = Rgb(0xD8F0E2),
        .roof = palette::kIron,
        .roofKind = Roof::kHip,
        .doorAt = 2.6f,
        .door = palette::kWood}},
      {"Apartments",
       -9.2f,
       -19,
       {.width = 11,
        .depth = 9,
        .storeys = 3,
        .wall = palette::kCream,
        .roof = palette::kConcrete,
        .roofKind = Roof::kFlat,
        .siding = false,
        .balcony = true,
        .doorAt = -4.1f,
        .door = palette::kSteel}},
      {"HouseLemon",
       -9.6f,
       -8.5f,
       {.width = 6.5f,
        .depth = 8,
        .wall = Rgb(0xFFF1C2),
        .roof = Rgb(0xC8705E),
        .roofKind = Roof::kGableEnd,
        .doorAt = 1.6f,
        .door = palette::kWoodDark}},
      {"HouseLavender",
       -9.8f,
       16.5f,
       {.width = 10,
        .depth = 8.5f,
        .wall = Rgb(0xE8E0F6),
        .roof = Rgb(0x57677E),
        .roofKind = Roof::kGable,
        .balcony = true,
        .doorAt = -3.2f,
        .door = palette::kWood}},
      {"HouseOld",
       -10.6f,
       30,
       {.width = 11,
        .depth = 9,
        .storeys = 1,
        .wall = Rgb(0xEFE4D0),
        .roof = Rgb(0x4B5060),
        .roofKind = Roof::kHip,
        .siding = false,
        .doorAt = 0,
        .door = palette::kWoodDark}},
  };
  return lots;
}

// A block wall along the fronts of the lots, with gaps where gates and the shop open onto the walk.
struct Opening {
  float south, north;
};

void AddFrontWall(Scene& scene, const std::vector<Opening>& openings, float from, float to) {
  MeshBuilder wall;
  float z = from;
  const auto run = [&](float start, float end) {
    if (end - start < 0.05f) return;
    const Vec3 centre{kFrontage - kWallThickness / 2, kKerb + kWallHeight / 2, (start + end) / 2};
    wall.Paint(palette::kConcrete).Box(centre, {kWallThickness, kWallHeight, end - start}, side::kNoBottom);
    wall.Paint(palette::Shaded(palette::kConcrete, 0.92f))
        .Box(centre + Vec3{0, kWallHeight / 2 + 0.03f, 0}, {kWallThickness + 0.06f, 0.06f, end - start});
    AddSolid(scene, "FrontWall", centre, {kWallThickness, kWallHeight, end - start});
  };
  for (const Opening& opening : openings) {
    run(z, opening.south);
    // Gate posts either side.
    for (const float post : {opening.south, opening.north}) {
      wall.Paint(palette::kSnow)
          .Box({kFrontage - 0.12f, kKerb + 0.7f, post}, {0.26f, 1.4f, 0.26f}, side::kNoBottom);
    }
    z = opening.north;
  }
  run(z, to);
  AddScenery(scene, "FrontWalls", wall.Build());
}

// Her yard: a path from the gate to the door, a lawn, a small cherry tree, her bicycle and the letterbox.
void AddHomeYard(Scene& scene) {
  Object& yard = scene.Create("HomeYard");
  campus::AddFloor(yard, kHomeYard, kKerb, Surface::kGrass, game::tag::kGrass);
  MeshBuilder path;
  for (int stone = 0; stone < 4; ++stone) {
    path.Paint(palette::kPaving)
        .Floor({kHomeFront + 0.6f + 0.95f * stone, kKerb + 0.01f, kHomeDoorZ}, {0.75f, 1.3f});
  }
  AddScenery(scene, "HomePath", path.Build(), {}, campus::PaintMaterial());
  // Flowers under the front windows: the yard is too small for a tree that the camera would walk into.
  campus::AddFlowerBed(
      yard, {kHomeFront + 0.15f, kHomeYard.south + 0.3f, kHomeFront + 1.0f, kHomeDoorZ - 1.2f}, 3, kKerb);

  MeshBuilder garden;
  campus::AddBicycle(garden, {{kHomeFront + 1.1f, kKerb, kHomeYard.north - 1.3f}, 0}, palette::kPink);
  const Vec3 mailbox{kFrontage - 0.35f, kKerb - 0.03f, kHomeDoorZ - 1.45f};
  {
    // Its post sinks a little into the lawn, so that its lid stands clear of the wall's coping.
    const auto box = garden.At(mailbox, 90);
    DrawMailbox(garden);
  }
  constexpr int kPots = 3;
  constexpr float kFirstPotZ = kHomeDoorZ + 1.2f, kPotSpacing = 0.45f;
  for (int pot = 0; pot < kPots; ++pot) {
    campus::DrawPottedPlant(garden, {kHomeFront + 0.35f, kKerb, kFirstPotZ + kPotSpacing * pot}, 0.5f, pot,
                            pot == 1 ? palette::kLemon : palette::kBlossom);
  }
  // Her family's name by the gate, under the wall's coping.
  garden.Paint(palette::kWoodLight)
      .Box({kFrontage - 0.09f, kKerb + 0.95f, kHomeDoorZ + 1.25f}, {0.05f, 0.3f, 0.5f});
  garden.Paint(palette::kInk)
      .Box({kFrontage - 0.06f, kKerb + 0.95f, kHomeDoorZ + 1.25f}, {0.02f, 0.2f, 0.3f});
  AddScenery(scene, "HomeGarden", garden.Build());
  AddSolid(scene, "HomeBicycle", {kHomeFront + 1.1f, kKerb + 0.5f, kHomeYard.north - 1.3f}, {0.5f, 1, 1.8f});
  // She walks round the mailbox and the pots by the house, instead of through them.
  AddSolid(scene, "HomeMailbox", mailbox + kUp * 0.75f, {0.42f, 1.5f, 0.46f}, game::layer::kBarrier);
  AddSolid(scene, "HomePots", {kHomeFront + 0.25f, kKerb + 0.25f, kFirstPotZ + kPotSpacing * (kPots - 1) / 2},
           {0.5f, 0.5f, kPotSpacing * (kPots - 1) + 0.5f}, game::layer::kBarrier);
}

// Gardens behind the front walls: shrubs along them, and a tree in each gap between two houses.
void AddGardens(Scene& scene) {
  constexpr float kGaps[] = {-37.75f, -25.75f, 10.25f, 23, 36.75f};
  Object& gardens = scene.Create("Gardens");
  int seed = 40;
  for (const float z : kGaps) campus::AddLeafyTree(gardens, {-13, kKerb, z}, 0.8f, seed++);
  MeshBuilder shrubs;
  RandomStream art{kArtSeed + 2};
  for (float z = kSouthEnd + 2; z < kPlazaSouth - 4; z += art.Range(2.5f, 4.5f)) {
    // A whole bush's breadth clear of her yard and the shop's forecourt, where people walk.
    constexpr float kClear = 1.6f;
    const bool inOpening = (z > kHomeYard.south - kClear && z < kHomeYard.north + kClear) ||
                           (z > kShopForecourt.south - kClear && z < kShopForecourt.north + kClear);
    if (inOpening) continue;
    // Far enough from the wall that no leaf comes through it, and tall enough to show over it.
    const float radius = art.Range(0.75f, 1.0f);
    campus::DrawShrub(shrubs, {kFrontage - kWallThickness - radius * 1.25f - 0.05f, kKerb + 0.2f, z}, radius,
                      static_cast<int>(z * 10), art.Value() < 0.3f ? palette::kLeaf : palette::kGrassDark);
  }
  AddScenery(scene, "Shrubs", shrubs.Build());
}

// The little café by the station, under its blue awning, with tables on its terrace behind the wall.
void AddCafe(Scene& scene, Hour hour) {
  constexpr float kFront = -10.2f;
  const float middle = (kCafeLot.south + kCafeLot.north) / 2;
  const HouseStyle style{.width = 10.5f,
                         .depth = 8.5f,
                         .wall = Rgb(0xF2F6FB),
                         .roof = palette::kNavy,
                         .roofKind = Roof::kGableEnd,
                         .doorAt = 2.5f,
                         .door = palette::kSkyBlue};
  AddHouse(scene, "Cafe", style, {{kFront, kKerb, middle}, kFacingStreet}, hour.evening);

  MeshBuilder cafe;
  // The awning, in the house's own frame: blue and white, sloping out over the terrace.
  {
    const auto front = cafe.At({kFront, kKerb, middle}, kFacingStreet);
    constexpr int kStripes = 12;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
      const float a = -4.8f + 9.6f * stripe / kStripes, b = -4.8f + 9.6f * (stripe + 1) / kStripes;
      cafe.Paint(stripe % 2 ? palette::kSnow : palette::kBlue);
      cafe.Quad({a, 2.55f, -1.5f}, {a, 3.05f, 0}, {b, 3.05f, 0}, {b, 2.55f, -1.5f});
      cafe.Quad({b, 2.55f, -1.5f}, {b, 3.05f, 0}, {a, 3.05f, 0}, {a, 2.55f, -1.5f});
    }
    cafe.Paint(palette::kNavy).Box({0, 2.5f, -1.5f}, {9.7f, 0.14f, 0.03f});
    // Tables with parasols' shade and chairs, between the awning and the wall.
    for (const float x : {-3.0f, 0.2f}) {
      cafe.Paint(palette::kSnow)
          .Cylinder({x, 0, -1.8f}, 0.04f, 0.72f, 6)
          .Cylinder({x, 0.72f, -1.8f}, 0.42f, 0.04f, 12);
      cafe.Paint(palette::kSkyBlue);
      for (const float side : {-0.65f, 0.65f}) cafe.Box({x + side, 0.45f, -1.8f}, {0.4f, 0.05f, 0.4f});
      cafe.Paint(palette::kCoral).Cylinder({x + 0.1f, 0.76f, -1.75f}, 0.05f, 0.08f, 8);
    }
  }
  AddScenery(scene, "CafeTerrace", cafe.Build());
  const std::string sign =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 420 120">
  <rect x="4" y="4" width="412" height="112" rx="56" fill="#34406E" stroke="#FDFBF7" stroke-width="6"/>
  <path d="M62 50 h40 v26 a20 20 0 0 1 -40 0 Z" fill="#FDFBF7"/><path d="M102 56 a10 10 0 0 1 0 18" fill="none" stroke="#FDFBF7" stroke-width="5"/>
  <path d="M72 38 q6 -8 0 -16 M88 38 q6 -8 0 -16" fill="none" stroke="#FFC4D8" stroke-width="4"/>
  <text x="252" y="74" font-family="M PLUS 2" font-weight="800" font-size="50" fill="#FDFBF7" text-anchor="middle">Café あおい</text>
</svg>)";
  AddSign(scene, "CafeSign", SignMaterial(sign, 420, 120), {kFront + 0.03f, kKerb + 3.6f, middle},
          kFacingStreet, {3.5f, 1.0f});
}

}  // namespace

void AddWestSide(Scene& scene, Hour hour) {
  for (const Lot& lot : Lots()) {
    AddHouse(scene, lot.name, lot.style, {{lot.front, kKerb, lot.middle}, kFacingStreet}, hour.evening);
  }
  AddHomeYard(scene);
  AddCafe(scene, hour);
  AddGardens(scene);
  // Gates open onto her yard and the shop's forecourt; the other houses are reached from the lanes.
  AddFrontWall(scene,
               {{kHomeDoorZ - 1.05f, kHomeDoorZ + 1.05f}, {kShopForecourt.south, kShopForecourt.north}},
               kSouthEnd, kPlazaSouth - 2);
}

}  // namespace content::city
