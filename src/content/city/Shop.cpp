// The corner shop: an open front with its counter, the shopkeeper's shelves behind, and flowers outside.
#include "content/Palette.h"
#include "content/city/Buildings.h"
#include "content/city/City.h"
#include "engine/physics/Collider.h"

namespace content::city {
namespace {

// In the shop's own frame, as for any building: the front on z = 0 facing the street along -z, x along it.
constexpr float kMiddle = 2.5f;
constexpr float kWidth = 12;
constexpr float kDepth = 9;
constexpr float kGroundStorey = 3.2f;
constexpr float kEaves = kGroundStorey + kStoreyHeight;
// The open front, from x = kOpenLeft to kOpenRight.
constexpr float kOpenLeft = -kMiddle - 2.1f;
constexpr float kOpenRight = 6 - kMiddle;
constexpr float kOpenHeight = 2.75f;
constexpr float kCounterDepth = 0.6f;
constexpr float kCounterHeight = 1.0f;
// Along the front, where the fruit stands and where the drink machines begin.
constexpr float kFruitAlong = 1.6f;
constexpr float kMachinesAlong = kWidth / 2 - 1.4f;

constexpr Color kWall = Rgb(0xFFF4E6);
constexpr Color kRoofColour = Rgb(0xD8656F);

Spot ShopFront() { return {{kShopFront, kKerb, kMiddle}, -90}; }

void DrawShell(MeshBuilder& walls) {
  const float w = kWidth / 2;
  walls.Paint(kWall);
  // The front, around the opening.
  walls.Box({(-w + kOpenLeft) / 2, kEaves / 2, 0.1f}, {kOpenLeft + w, kEaves, 0.2f});
  walls.Box({(w + kOpenRight) / 2, kEaves / 2, 0.1f}, {w - kOpenRight, kEaves, 0.2f});
  walls.Box({(kOpenLeft + kOpenRight) / 2, (kOpenHeight + kEaves) / 2, 0.1f},
            {kOpenRight - kOpenLeft, kEaves - kOpenHeight, 0.2f});
  // The sides and back, with their gables.
  walls.Box({-w + 0.1f, kEaves / 2, kDepth / 2}, {0.2f, kEaves, kDepth}, side::kWalls);
  walls.Box({w - 0.1f, kEaves / 2, kDepth / 2}, {0.2f, kEaves, kDepth}, side::kWalls);
  walls.Box({0, kEaves / 2, kDepth - 0.1f}, {kWidth, kEaves, 0.2f}, side::kWalls);
  const float top = kEaves + kDepth / 2 * 0.46f;
  walls.Triangle({-w, kEaves, kDepth}, {-w, top, kDepth / 2}, {-w, kEaves, 0});
  walls.Triangle({w, kEaves, 0}, {w, top, kDepth / 2}, {w, kEaves, kDepth});
}

// What can be seen through the open front: the floor, the ceiling lamps and the shelves of goods.
void DrawInside(MeshBuilder& inside, bool evening) {
  RandomStream art{kArtSeed + 11};
  constexpr Color kGoods[] = {palette::kCoral,   palette::kLemon,  palette::kSkyBlue,  palette::kMint,
                              palette::kBlossom, palette::kOrange, palette::kLavender, palette::kSnow};
  const float w = kWidth / 2 - 0.2f;
  inside.Paint(palette::kWoodLight).Floor({0, 0.01f, kDepth / 2}, {2 * w, kDepth - 0.4f});
  inside.Paint(palette::kSnow)
      .Quad({-w, kGroundStorey, 0.2f}, {-w, kGroundStorey, kDepth - 0.2f}, {w, kGroundStorey, kDepth - 0.2f},
            {w, kGroundStorey, 0.2f});
  inside.Paint(palette::kLampLight).Glow(evening ? 1.0f : 0.7f);
  for (const float x : {-3.f, 0.f, 3.f})
    inside.Box({x - kMiddle + 1, kGroundStorey - 0.04f, 3}, {1.6f, 0.05f, 0.25f});
  inside.Glow(0);
  // Shelves along the back and the sides, full of packets, cans and bottles.
  const auto shelves = [&](const Vec3& from, const Vec3& along, int bays) {
    for (int bay = 0; bay < bays; ++bay) {
      const Vec3 base = from + along * (1.2f * bay);
      inside.Paint(palette::kWood).Box(base + Vec3{0, 1.0f, 0.2f}, {1.15f, 2.0f, 0.05f});
      for (const float x : {-0.56f, 0.56f}) inside.Box(base + Vec3{x, 1.0f, 0}, {0.04f, 2.0f, 0.45f});
      for (int level = 0; level < 4; ++level) {
        inside.Paint(palette::kWoodLight)
            .Box(base + Vec3{0, 0.3f + 0.45f * level, -0.05f}, {1.1f, 0.04f, 0.42f});
        for (int item = 0; item < 5; ++item) {
          const float height = art.Range(0.15f, 0.32f);
          inside.Paint(art.Pick(kGoods))
              .Box(base + Vec3{-0.44f + 0.22f * item, 0.32f + 0.45f * level + height / 2, -0.12f},
                   {0.17f, height, 0.16f});
        }
      }
    }
  };
  {
    const auto back = inside.At({0, 0, kDepth - 0.45f}, 180);
    shelves({-3.6f, 0, 0}, kRight, 7);
  }
  {
    const auto left = inside.At({-w + 0.3f, 0, 4.4f}, 90);
    shelves({-2, 0, 0}, kRight, 3);
  }
  // A fridge of drinks glows by the right-hand wall.
  inside.Paint(palette::kSteel).Box({w - 0.5f, 1.0f, 4}, {0.8f, 2, 1.8f});
  inside.Paint(palette::kSkyBlue).Glow(0.6f).Box({w - 0.91f, 1.1f, 4}, {0.02f, 1.6f, 1.6f}).Glow(0);
}

void DrawCounter(MeshBuilder& counter) {
  const float length = kOpenRight - kOpenLeft - 0.1f;
  const Vec3 centre{(kOpenLeft + kOpenRight) / 2, kCounterHeight / 2, 0.2f + kCounterDepth / 2};
  counter.Paint(palette::kWood).Box(centre, {length, kCounterHeight, kCounterDepth});
  counter.Paint(palette::kBlossomPale)
      .Box(centre + Vec3{0, 0, -kCounterDepth / 2 - 0.01f}, {length - 0.3f, 0.7f, 0.02f});
  counter.Paint(palette::kWoodLight)
      .Box(centre + Vec3{0, kCounterHeight / 2 + 0.03f, -0.05f},
           {length + 0.1f, 0.06f, kCounterDepth + 0.1f});
  // The till, a bell and a jar of sweets.
  const Vec3 top = centre + Vec3{0, kCounterHeight / 2 + 0.06f, 0};
  counter.Paint(palette::kSnow).BevelledBox(top + Vec3{1.2f, 0.12f, 0.1f}, {0.4f, 0.24f, 0.35f}, 0.03f);
  counter.Paint(palette::kInk).Box(top + Vec3{1.2f, 0.3f, 0.15f}, {0.3f, 0.16f, 0.04f});
  // A round desk bell on a dark foot, its button on top, so that it never reads as a marker over the counter.
  counter.Paint(palette::kInk).Cylinder(top + Vec3{-0.8f, 0, 0}, 0.075f, 0.015f, 12);
  counter.Paint(palette::kGold).Sphere(top + Vec3{-0.8f, 0.015f, 0}, 0.06f, 12, 6);
  counter.Paint(palette::kInk).Cylinder(top + Vec3{-0.8f, 0.07f, 0}, 0.012f, 0.03f, 6);
  counter.Paint(palette::kGlass).Glow(0.2f).Cylinder(top + Vec3{-1.6f, 0, 0.05f}, 0.1f, 0.22f, 8).Glow(0);
  counter.Paint(palette::kPink).Sphere(top + Vec3{-1.6f, 0.08f, 0.05f}, 0.07f, 6, 4);
}

// Pink and white stripes over the forecourt, with a scalloped edge.
void DrawAwning(MeshBuilder& awning) {
  constexpr float kReach = 1.7f, kHigh = 3.15f, kLow = 2.65f;
  const float from = kOpenLeft - 0.3f, to = kOpenRight + 0.3f;
  const int stripes = 14;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const float a = Lerp(from, to, static_cast<float>(stripe) / stripes);
    const float b = Lerp(from, to, static_cast<float>(stripe + 1) / stripes);
    awning.Paint(stripe % 2 ? palette::kSnow : palette::kPink);
    awning.Quad({a, kLow, -kReach}, {a, kHigh, 0}, {b, kHigh, 0}, {b, kLow, -kReach});
    awning.Quad({b, kLow, -kReach}, {b, kHigh, 0}, {a, kHigh, 0}, {a, kLow, -kReach});
    awning.Triangle({a, kLow, -kReach}, {(a + b) / 2, kLow - 0.22f, -kReach}, {b, kLow, -kReach});
    awning.Triangle({b, kLow, -kReach}, {(a + b) / 2, kLow - 0.22f, -kReach}, {a, kLow, -kReach});
  }
  awning.Paint(palette::kIron).Rod({from, kLow, -kReach}, {to, kLow, -kReach}, 0.025f);
}

// Tiers of flower buckets, a fruit table and two drink machines, out on the forecourt.
void DrawForecourt(MeshBuilder& stalls, bool evening) {
  RandomStream art{kArtSeed + 12};
  constexpr Color kBlooms[] = {palette::kRose,  palette::kLemon,    palette::kSnow,
                               palette::kCoral, palette::kLavender, palette::kBlossom};
  const auto flowerStand = [&](float x) {
    for (int tier = 0; tier < 3; ++tier) {
      const float y = 0.25f + 0.3f * tier, z = -0.45f - 0.3f * (2 - tier);
      stalls.Paint(palette::kWoodLight).Box({x, y, z}, {1.5f, 0.05f, 0.32f});
      for (int bucket = 0; bucket < 4; ++bucket) {
        const Vec3 at{x - 0.54f + 0.36f * bucket, y + 0.03f, z};
        stalls.Paint(palette::kSteel).Cone(at, 0.1f, 0.13f, 0.22f, 8);
        const Color& bloom = art.Pick(kBlooms);
        for (int head = 0; head < 4; ++head) {
          const Vec3 offset = Euler(0, 90.f * head + art.Range(0, 40), 0) * Vec3{0, 0, 0.07f};
          stalls.Paint(palette::kLeaf).Rod(at + Vec3{0, 0.2f, 0}, at + offset + Vec3{0, 0.42f, 0}, 0.01f, 3);
          stalls.Paint(bloom).Sphere(at + offset + Vec3{0, 0.44f, 0}, 0.06f, 6, 4);
        }
      }
    }
    for (const float side : {-0.72f, 0.72f})
      stalls.Paint(palette::kWood).Box({x + side, 0.5f, -0.75f}, {0.05f, 1, 0.9f});
  };
  flowerStand(-kMiddle - 1.2f);
  // Fruit in baskets.
  const float fruitX = kFruitAlong;
  stalls.Paint(palette::kWood).Box({fruitX, 0.4f, -0.7f}, {1.3f, 0.8f, 0.7f});
  for (int basket = 0; basket < 3; ++basket) {
    const Vec3 at{fruitX - 0.42f + 0.42f * basket, 0.82f, -0.7f};
    stalls.Paint(palette::kWoodLight).Cylinder(at, 0.17f, 0.08f, 8);
    constexpr Color kFruit[] = {palette::kOrange, palette::kCrimson, palette::kLemon};
    for (int fruit = 0; fruit < 4; ++fruit) {
      stalls.Paint(kFruit[basket])
          .Sphere(at + Euler(0, 90.f * fruit, 0) * Vec3{0, 0.1f, 0.07f}, 0.065f, 6, 4);
    }
  }
  for (int machine = 0; machine < 2; ++machine) {
    const auto placed = stalls.At({kMachinesAlong - 1.05f * machine, 0, -0.45f});
    DrawVendingMachine(stalls, machine ? palette::kCrimson : palette::kSnow, evening);
  }
}

}  // namespace

void AddShop(Scene& scene, Hour hour) {
  const Spot front = ShopFront();
  Object& shop = scene.Create("ShopBuilding", front.position);
  shop.SetRotation(Euler(0, front.yaw, 0));
  const auto add = [&shop](std::string part, MeshPtr mesh, MaterialPtr material = nullptr) {
    AddMesh(shop, std::move(part), std::move(mesh), std::move(material)).isStatic = true;
  };

  MeshBuilder walls;
  DrawShell(walls);
  add("Walls", walls.Build());
  MeshBuilder roof;
  roof.Paint(kRoofColour);
  DrawRoof(roof, Roof::kGable, kWidth, kDepth, kEaves, 0.55f);
  add("Roof", roof.Build(), TileMaterial());

  MeshBuilder details;
  for (const float x : {-3.6f, 0.f, 3.6f})
    DrawWindow(details, {x, kGroundStorey + 1.5f, 0}, {1.3f, 1.1f}, hour.evening);
  details.Paint(palette::kConcrete).Box({0, kGroundStorey, -0.05f}, {kWidth + 0.1f, 0.14f, 0.1f});
  DrawInside(details, hour.evening);
  DrawCounter(details);
  DrawAwning(details);
  DrawForecourt(details, hour.evening);
  add("Details", details.Build());

  // Solid walls either side of the opening, and the counter that closes it at waist height.
  const auto solid = [&shop](const Vec3& centre, const Vec3& size) { shop.Add<BoxCollider>(size, centre); };
  solid({(-kWidth / 2 + kOpenLeft) / 2, kEaves / 2, kDepth / 2}, {kOpenLeft + kWidth / 2, kEaves, kDepth});
  solid({(kWidth / 2 + kOpenRight) / 2, kEaves / 2, kDepth / 2}, {kWidth / 2 - kOpenRight, kEaves, kDepth});
  solid({0, (kOpenHeight + kEaves) / 2, kDepth / 2}, {kWidth, kEaves - kOpenHeight, kDepth});
  solid({(kOpenLeft + kOpenRight) / 2, kOpenHeight / 2, 0.2f + kCounterDepth / 2 + kDepth / 2},
        {kOpenRight - kOpenLeft, kOpenHeight, kCounterDepth + kDepth});

  // The stalls stand on the forecourt in world space.
  campus::AddFloor(scene.Create("ShopForecourt"), kShopForecourt, kKerb, Surface::kPaving);
  // In the shop's frame, x along the front becomes world z and z out of it world -x.
  const auto onForecourt = [](float along, float out) {
    return Vec3{kShopFront + out, kKerb, kMiddle + along};
  };
  AddSolid(scene, "FlowerStand", onForecourt(-kMiddle - 1.2f, 0.75f) + kUp * 0.6f, {0.9f, 1.2f, 1.6f});
  AddSolid(scene, "FruitTable", onForecourt(kFruitAlong, 0.7f) + kUp * 0.4f, {0.8f, 0.8f, 1.4f});
  AddSolid(scene, "DrinkMachines", onForecourt(kMachinesAlong - 0.52f, 0.45f) + kUp * 0.95f,
           {0.8f, 1.9f, 2.2f});

  const std::string sign =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 700 120">
  <rect x="4" y="4" width="692" height="112" rx="22" fill="#FFFAF2" stroke="#E8558A" stroke-width="8"/>
  <circle cx="70" cy="60" r="34" fill="#FF8FB8"/><circle cx="70" cy="60" r="12" fill="#FFE483"/>
  <text x="390" y="68" font-family="M PLUS 2" font-weight="800" font-size="58" fill="#5A3562" text-anchor="middle">うみかぜ商店</text>
  <text x="390" y="104" font-family="M PLUS 2" font-weight="700" font-size="24" fill="#E8558A" text-anchor="middle" letter-spacing="6">UMIKAZE CORNER SHOP</text>
</svg>)";
  AddSign(scene, "ShopSign", SignMaterial(sign, 700, 120), {kShopFront + 0.03f, kKerb + 3.75f, kMiddle}, -90,
          {6.4f, 1.1f});
}

}  // namespace content::city
