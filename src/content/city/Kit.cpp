#include "content/city/Kit.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/physics/Collider.h"

namespace content::city {
namespace {

// Pixels of the tiled pictures, and metres that one picture covers.
constexpr int kTextureSize = 64;
constexpr float kPavingMetres = 1;
constexpr float kAsphaltMetres = 2.5f;
constexpr float kSandMetres = 3;
constexpr float kGrassMetres = 2;
constexpr float kSidingMetres = 1.2f;
constexpr float kTileMetres = 0.9f;

// A repeatable speckle: the same pixel always gets the same value.
float Noise(int x, int y, int salt) {
  auto hash = static_cast<std::uint32_t>(x * 374761393 + y * 668265263 + salt * 1442695041);
  hash = (hash ^ (hash >> 13)) * 1274126177;
  return static_cast<float>((hash ^ (hash >> 16)) & 0xFFFF) / 65535.f;
}

// A grey picture that multiplies the colours under it, so one picture serves every tint.
TexturePtr Grey(std::function<float(int x, int y)> shade) {
  return Texture::FromPainter(
      kTextureSize, kTextureSize,
      [shade = std::move(shade)] {
        Pixels pixels{kTextureSize, kTextureSize};
        for (int y = 0; y < kTextureSize; ++y) {
          for (int x = 0; x < kTextureSize; ++x) {
            const float value = Clamp01(shade(x, y));
            pixels.Set(x, y, {value, value, value, 1});
          }
        }
        return pixels;
      },
      TextureWrap::kRepeat);
}

MaterialPtr Tiled(TexturePtr picture, float metres) {
  return Material::Make({.mainTexture = std::move(picture), .mapping = Material::Mapping::kWorld,
                         .projectionSize = metres});
}

// Square flags with a line of grout between them, each a touch lighter or darker than the next.
float PavingShade(int x, int y) {
  constexpr int kFlag = kTextureSize / 2;
  const int inX = x % kFlag, inY = y % kFlag;
  if (inX < 2 || inY < 2) return 0.8f;
  return 0.95f + 0.05f * Noise(x / kFlag, y / kFlag, 1) - 0.04f * Noise(x, y, 2);
}

float AsphaltShade(int x, int y) { return 0.9f + 0.1f * Noise(x, y, 3) - 0.08f * (Noise(x, y, 4) > 0.93f); }

float SandShade(int x, int y) {
  const float ripple = 0.5f + 0.5f * std::sin((static_cast<float>(y) + 3 * std::sin(x * 0.2f)) * 0.4f);
  return 0.93f + 0.04f * ripple + 0.03f * Noise(x, y, 5);
}

float GrassShade(int x, int y) {
  const float blade = Noise(x, y / 3, 6);
  return 0.86f + 0.14f * blade;
}

// Boards that overlap downward, each with a shadow line under its edge.
float SidingShade(int, int y) {
  constexpr int kBoard = kTextureSize / 6;
  const int inBoard = y % kBoard;
  return inBoard >= kBoard - 1 ? 0.8f : 0.92f + 0.08f * static_cast<float>(inBoard) / kBoard;
}

// Rows of round-backed tiles, every other row offset by half a tile.
float TileShade(int x, int y) {
  constexpr int kRow = kTextureSize / 4;
  const int row = y / kRow, inRow = y % kRow;
  const int inTile = (x + (row % 2) * kRow / 2) % kRow;
  const float round = std::sin(kPi * static_cast<float>(inTile) / kRow);
  return inRow >= kRow - 2 ? 0.72f : 0.82f + 0.18f * round;
}

constexpr Color kLitWindow = Rgb(0xFFD98A);
constexpr Color kFrame = palette::kSnow;

}  // namespace

MeshRenderer& AddScenery(Scene& scene, std::string name, MeshPtr mesh, const Spot& at, MaterialPtr material,
                         float drawDistance) {
  Object& object = scene.Create(std::move(name), at.position);
  object.SetRotation(Euler(0, at.yaw, 0));
  auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.isStatic = true;
  renderer.drawDistance = drawDistance;
  return renderer;
}

Object& AddSolid(Scene& scene, std::string name, const Vec3& centre, const Vec3& size, int layer, float yaw) {
  Object& object = scene.Create(std::move(name), centre);
  object.SetRotation(Euler(0, yaw, 0));
  object.SetLayer(layer);
  object.Add<BoxCollider>(size);
  return object;
}

Object& AddBlock(Scene& scene, std::string name, const Area& area, float bottom, float top, int layer) {
  return AddSolid(scene, std::move(name), area.Centre((bottom + top) / 2),
                  {area.Width(), top - bottom, area.Depth()}, layer);
}

const MaterialPtr& PavingMaterial() {
  static const MaterialPtr material = Tiled(Grey(PavingShade), kPavingMetres);
  return material;
}

const MaterialPtr& AsphaltMaterial() {
  static const MaterialPtr material = Tiled(Grey(AsphaltShade), kAsphaltMetres);
  return material;
}

const MaterialPtr& SandMaterial() {
  static const MaterialPtr material = Tiled(Grey(SandShade), kSandMetres);
  return material;
}

const MaterialPtr& GrassMaterial() {
  static const MaterialPtr material = Tiled(Grey(GrassShade), kGrassMetres);
  return material;
}

const MaterialPtr& SidingMaterial() {
  static const MaterialPtr material = Tiled(Grey(SidingShade), kSidingMetres);
  return material;
}

const MaterialPtr& TileMaterial() {
  static const MaterialPtr material = Tiled(Grey(TileShade), kTileMetres);
  return material;
}

const MaterialPtr& SeaMaterial() {
  static const MaterialPtr material = Material::Make({.lighting = Material::Lighting::kWater});
  return material;
}

void DrawCherryTree(MeshBuilder& mesh, float height, RandomStream& art) {
  constexpr Color kBlooms[] = {palette::kBlossom, palette::kBlossomPale, palette::kPink};
  const float lean = art.Range(-8, 8);
  const Vec3 fork{std::sin(glm::radians(lean)) * height * 0.4f, height * 0.45f, 0};
  mesh.Paint(palette::kBark).Rod(Vec3{0}, fork, height * 0.045f, 7);
  for (int branch = 0; branch < 3; ++branch) {
    const Vec3 out = Euler(0, art.Range(0, 360), 0) * Vec3{0, 0, height * 0.28f};
    mesh.Rod(fork, fork + out + kUp * height * 0.22f, height * 0.022f, 5);
  }
  const Vec3 crown = fork + kUp * height * 0.28f;
  for (int blob = 0; blob < 7; ++blob) {
    const Vec3 offset = Euler(0, art.Range(0, 360), 0) * Vec3{0, art.Range(-0.1f, 0.35f), art.Range(0.2f, 0.9f)};
    const float radius = height * art.Range(0.16f, 0.24f);
    mesh.Paint(art.Pick(kBlooms))
        .Ellipsoid(crown + offset * height * 0.3f, {radius, radius * 0.8f, radius}, 8, 5);
  }
}

void DrawRoundTree(MeshBuilder& mesh, float height, RandomStream& art) {
  constexpr Color kLeaves[] = {palette::kLeaf, palette::kLeafDark, palette::kGrassDark};
  mesh.Paint(palette::kBark).Cone(Vec3{0}, height * 0.05f, height * 0.03f, height * 0.5f, 6);
  for (int blob = 0; blob < 4; ++blob) {
    const Vec3 offset = Euler(0, art.Range(0, 360), 0) * Vec3{0, art.Range(0, 0.3f), art.Range(0.1f, 0.5f)};
    const float radius = height * art.Range(0.2f, 0.28f);
    mesh.Paint(art.Pick(kLeaves)).Ellipsoid(Vec3{0, height * 0.62f, 0} + offset * height * 0.3f,
                                           {radius, radius * 0.9f, radius}, 8, 5);
  }
}

// A seaside pine: a crooked trunk under flat, layered pads of needles.
void DrawPine(MeshBuilder& mesh, float height, RandomStream& art) {
  const float bend = art.Range(0.15f, 0.35f) * height;
  const std::vector<Vec3> trunk{
      Vec3{0}, {bend * 0.3f, height * 0.35f, 0}, {bend, height * 0.7f, 0}, {bend * 0.7f, height * 0.95f, 0}};
  mesh.Paint(palette::kBark).Tube(trunk, {height * 0.05f, height * 0.04f, height * 0.03f, height * 0.02f}, 6);
  for (int pad = 0; pad < 4; ++pad) {
    const Vec3 at = trunk[static_cast<std::size_t>(1 + pad % 3)] +
                    Euler(0, art.Range(0, 360), 0) * Vec3{0, height * 0.05f * pad, height * 0.12f};
    const float radius = height * art.Range(0.16f, 0.24f);
    mesh.Paint(pad % 2 ? palette::kLeafDark : palette::kTeal)
        .Ellipsoid(at, {radius, radius * 0.32f, radius * 0.85f}, 8, 4);
  }
}

void DrawHedge(MeshBuilder& mesh, float length, float height) {
  mesh.Paint(palette::kLeafDark).BevelledBox({0, height / 2, 0}, {length, height, 0.7f}, 0.12f);
  mesh.Paint(palette::kLeaf).Box({0, height - 0.02f, 0}, {length - 0.16f, 0.06f, 0.56f}, side::kTop);
}

void DrawStreetLamp(MeshBuilder& mesh, bool lit) {
  constexpr float kHeight = 4.6f;
  mesh.Paint(palette::kSlate).Cylinder(Vec3{0}, 0.14f, 0.35f, 8).Cone({0, 0.35f, 0}, 0.08f, 0.055f, kHeight, 8);
  mesh.Rod({0, kHeight, 0}, {0, kHeight + 0.25f, -0.75f}, 0.04f);
  mesh.Paint(palette::kIron).Box({0, kHeight + 0.28f, -0.85f}, {0.32f, 0.1f, 0.55f});
  mesh.Paint(lit ? palette::kLampLight : palette::kSnow)
      .Glow(lit ? 1.0f : 0.35f)
      .Box({0, kHeight + 0.2f, -0.85f}, {0.26f, 0.06f, 0.48f}, side::kBottom | side::kWalls)
      .Glow(0);
}

void DrawBench(MeshBuilder& mesh) {
  constexpr float kSeat = 0.43f, kLength = 1.8f;
  mesh.Paint(palette::kIron);
  for (const float x : {-0.7f, 0.7f}) {
    mesh.Box({x, kSeat / 2, 0}, {0.06f, kSeat, 0.44f}).Box({x, 0.62f, 0.22f}, {0.05f, 0.4f, 0.05f});
  }
  mesh.Paint(palette::kWood);
  for (int slat = 0; slat < 3; ++slat) {
    mesh.Box({0, kSeat - 0.02f, -0.16f + 0.15f * slat}, {kLength, 0.04f, 0.12f});
  }
  for (int slat = 0; slat < 2; ++slat) mesh.Box({0, 0.58f + 0.16f * slat, 0.24f}, {kLength, 0.11f, 0.035f});
}

void DrawVendingMachine(MeshBuilder& mesh, const Color& body, bool lit) {
  constexpr Vec3 kSize{1, 1.83f, 0.72f};
  constexpr Color kDrinks[] = {palette::kCoral, palette::kSkyBlue, palette::kLemon, palette::kMint,
                               palette::kRose,  palette::kOrange,  palette::kSnow,  palette::kTeal};
  mesh.Paint(body).BevelledBox({0, kSize.y / 2, 0}, kSize, 0.04f);
  const float front = -kSize.z / 2 - 0.005f;
  mesh.Paint(palette::kSnow).Glow(lit ? 0.9f : 0.45f).Panel({0, 1.33f, front}, {0.86f, 0.78f}).Glow(0);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Color& drink = kDrinks[(row * 3 + column) % std::size(kDrinks)];
      mesh.Paint(drink).Box({-0.36f + 0.12f * column, 1.06f + 0.25f * row, front - 0.02f}, {0.07f, 0.16f, 0.03f});
    }
  }
  mesh.Paint(palette::kIron).Panel({0, 0.84f, front}, {0.86f, 0.09f});
  mesh.Paint(palette::kInk).Box({0, 0.3f, front}, {0.62f, 0.16f, 0.05f});
  mesh.Paint(palette::kSteel).Box({0.3f, 0.6f, front}, {0.12f, 0.22f, 0.04f});
}

void DrawUtilityPole(MeshBuilder& mesh) {
  constexpr float kHeight = 8.6f;
  mesh.Paint(palette::kConcrete).Cone(Vec3{0}, 0.17f, 0.12f, kHeight, 8);
  // The guard at its foot, striped so that drivers see it.
  for (int stripe = 0; stripe < 4; ++stripe) {
    mesh.Paint(stripe % 2 ? palette::kInk : palette::kLemon)
        .Cylinder({0, 0.5f + 0.35f * stripe, 0}, 0.185f, 0.35f, 8);
  }
  mesh.Paint(palette::kSlate).Box({0, kPoleWireHeight + 0.1f, 0}, {1.7f, 0.1f, 0.1f});
  mesh.Paint(palette::kSnow);
  for (const float x : {-0.7f, 0.0f, 0.7f}) mesh.Cylinder({x, kPoleWireHeight - 0.05f, 0}, 0.04f, 0.14f, 6);
  mesh.Paint(palette::kSteel).Cylinder({0.32f, 6.1f, 0.2f}, 0.22f, 0.7f, 8);
}

void DrawWire(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float sag) {
  constexpr int kPoints = 9;
  std::vector<Vec3> path;
  for (int at = 0; at < kPoints; ++at) {
    const float along = static_cast<float>(at) / (kPoints - 1);
    path.push_back(Lerp(from, to, along) - kUp * (sag * 4 * along * (1 - along)));
  }
  mesh.Paint(palette::kInk).Outline(0).Tube(path, {0.014f}, 3).Outline(1);
}

void DrawPlanter(MeshBuilder& mesh, const Color& flowers) {
  mesh.Paint(palette::kConcrete).Box({0, 0.25f, 0}, {1.2f, 0.5f, 0.5f});
  mesh.Paint(palette::kSoil).Box({0, 0.5f, 0}, {1.1f, 0.02f, 0.4f}, side::kTop);
  mesh.Paint(palette::kLeaf).Ellipsoid({0, 0.58f, 0}, {0.55f, 0.12f, 0.2f}, 8, 4);
  for (int flower = 0; flower < 5; ++flower) {
    mesh.Paint(flower % 2 ? flowers : palette::kSnow).Sphere({-0.4f + 0.2f * flower, 0.68f, 0}, 0.07f, 6, 4);
  }
}

void DrawMailbox(MeshBuilder& mesh) {
  mesh.Paint(palette::kIron).Cylinder(Vec3{0}, 0.06f, 0.7f, 6);
  mesh.Paint(palette::kCrimson).BevelledBox({0, 1.05f, 0}, {0.42f, 0.7f, 0.38f}, 0.06f);
  mesh.Ellipsoid({0, 1.4f, 0}, {0.21f, 0.08f, 0.19f}, 8, 4);
  mesh.Paint(palette::kInk).Box({0, 1.2f, -0.195f}, {0.26f, 0.04f, 0.02f});
  mesh.Paint(palette::kSnow).Box({0, 0.95f, -0.195f}, {0.14f, 0.1f, 0.01f});
}

void DrawBicycle(MeshBuilder& mesh, const Color& frame) {
  constexpr float kWheel = 0.33f;
  mesh.Outline(0.5f);
  for (const float z : {-0.52f, 0.52f}) {
    std::vector<Vec3> rim;
    for (int at = 0; at <= 12; ++at) {
      const float angle = 2 * kPi * static_cast<float>(at) / 12;
      rim.push_back({0, kWheel + kWheel * std::cos(angle), z + kWheel * std::sin(angle)});
    }
    mesh.Paint(palette::kInk).Tube(rim, {0.025f}, 4);
  }
  const Vec3 rear{0, kWheel, 0.52f}, front{0, kWheel, -0.52f}, pedal{0, 0.32f, 0.05f}, seat{0, 0.8f, 0.2f},
      head{0, 0.88f, -0.38f};
  mesh.Paint(frame).Rod(rear, pedal, 0.02f).Rod(pedal, seat, 0.022f).Rod(seat, rear, 0.018f);
  mesh.Rod(seat + Vec3{0, -0.05f, -0.04f}, head, 0.022f).Rod(pedal, head, 0.022f).Rod(head, front, 0.02f);
  mesh.Paint(palette::kInk).Box(seat + kUp * 0.04f, {0.12f, 0.05f, 0.24f});
  mesh.Paint(palette::kSteel).Rod(head + Vec3{-0.28f, 0.1f, 0}, head + Vec3{0.28f, 0.1f, 0}, 0.015f);
  mesh.Paint(palette::kSteel).Box({0, 0.85f, -0.62f}, {0.3f, 0.18f, 0.22f}, side::kNoBottom);
  mesh.Outline(1);
}

void DrawTrafficMirror(MeshBuilder& mesh) {
  mesh.Paint(palette::kOrange).Cylinder(Vec3{0}, 0.04f, 2.6f, 6);
  const auto face = mesh.At({0, 2.75f, -0.06f}, Euler(-90, 0, 0));
  mesh.Paint(palette::kOrange).Cylinder({0, 0, 0}, 0.36f, 0.06f, 14);
  mesh.Paint(palette::kSkyBlue).Glow(0.4f).Disc({0, -0.005f, 0}, 0.3f, 14).Glow(0);
}

void DrawBanner(MeshBuilder& mesh, const Color& cloth) {
  mesh.Paint(palette::kSnow).Cylinder(Vec3{0}, 0.025f, 2.5f, 5);
  mesh.Rod({0, 2.45f, 0}, {0.5f, 2.45f, 0}, 0.015f);
  mesh.Paint(cloth).Box({0.26f, 1.6f, 0}, {0.48f, 1.7f, 0.01f});
  mesh.Paint(palette::kSnow).Box({0.26f, 1.6f, 0}, {0.1f, 1.4f, 0.016f});
}

MaterialPtr SignMaterial(std::string svg, int width, int height) {
  return Material::Make({.mainTexture = Texture::FromSvg(std::move(svg), width, height), .shade = 0.5f});
}

void AddSign(Scene& scene, std::string name, MaterialPtr picture, const Vec3& centre, float yaw, const Vec2& size) {
  MeshBuilder board;
  board.Panel(Vec3{0}, size);
  AddScenery(scene, std::move(name), board.Build(), {centre, yaw}, std::move(picture));
}

void DrawWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit) {
  constexpr float kFrameWidth = 0.07f, kDepth = 0.08f;
  const float front = centre.z - kDepth / 2;
  mesh.Paint(lit ? kLitWindow : palette::kGlass).Glow(lit ? 0.85f : 0.2f).Panel({centre.x, centre.y, front + 0.03f}, size);
  mesh.Glow(0);
  if (!lit) {
    // The sky catches the upper half of the glass.
    mesh.Paint(palette::kSnow).Glow(0.3f).Panel({centre.x, centre.y + size.y / 4, front + 0.025f}, {size.x, size.y / 2})
        .Glow(0);
  }
  mesh.Paint(kFrame);
  const Vec3 across{size.x + 2 * kFrameWidth, kFrameWidth, kDepth}, upright{kFrameWidth, size.y, kDepth};
  mesh.Box({centre.x, centre.y + (size.y + kFrameWidth) / 2, front}, across)
      .Box({centre.x, centre.y - (size.y + kFrameWidth) / 2, front}, across)
      .Box({centre.x - (size.x + kFrameWidth) / 2, centre.y, front}, upright)
      .Box({centre.x + (size.x + kFrameWidth) / 2, centre.y, front}, upright)
      .Box({centre.x, centre.y, front + 0.01f}, {kFrameWidth * 0.6f, size.y, kDepth * 0.5f});
  mesh.Box({centre.x, centre.y - size.y / 2 - kFrameWidth - 0.03f, front - 0.06f},
           {size.x + 0.3f, 0.06f, kDepth + 0.12f});
}

}  // namespace content::city
