/*
 * Supplies what the town's builders share: ways to put meshes and box colliders into a scene,
 * tiled grey materials, and street furniture and windows drawn into a caller's MeshBuilder. The
 * drawing functions only add geometry; the caller builds the mesh and hands it to AddScenery, and
 * a body to bump into comes separately from AddSolid or AddBlock. Paint, glow and outline stay set
 * on the builder from one call to the next, so functions here that raise the glow or drop the
 * outline put it back, while the paint is left as last used.
 */
#include "content/city/Kit.h"

#include <cmath>

#include "content/Palette.h"
#include "content/campus/Greenery.h"
#include "engine/physics/Collider.h"

namespace content::city {
namespace {

// Pixels of the tiled pictures, and metres that one picture covers.
constexpr int kTextureSize = 64;
constexpr float kSidingMetres = 1.2f;
// With four tiles across a picture, each is 0.9 / 4 = 0.225 m wide; a stone, half a picture by a
// quarter, comes to 1.2 by 0.6 m.
constexpr float kTileMetres = 0.9f;
constexpr float kStoneMetres = 2.4f;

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

// The picture is laid on by world position, so walls of different sizes show the pattern at one
// scale.
MaterialPtr Tiled(TexturePtr picture, float metres) {
  return Material::Make(
      {.mainTexture = std::move(picture), .mapping = Material::Mapping::kWorld, .projectionSize = metres});
}

// Boards that overlap downward, each with a shadow line under its edge.
float SidingShade(int, int y) {
  constexpr int kBoard = kTextureSize / 6;
  const int inBoard = y % kBoard;
  // A board is 10 pixels: the shade climbs from 0.92 at pixel 0 to 0.984 at pixel 8, then drops to
  // 0.8 on pixel 9 for the shadow.
  return inBoard >= kBoard - 1 ? 0.8f : 0.92f + 0.08f * static_cast<float>(inBoard) / kBoard;
}

// Rows of round-backed tiles, every other row offset by half a tile.
float TileShade(int x, int y) {
  constexpr int kRow = kTextureSize / 4;
  const int row = y / kRow, inRow = y % kRow;
  // Odd rows shift by 8 of a tile's 16 pixels, so at x = 0 they begin on the crown of a tile. Four
  // tiles fill the 64 pixels exactly, which lets the shifted rows still join where the picture
  // repeats.
  const int inTile = (x + (row % 2) * kRow / 2) % kRow;
  // The sine is 0 at a tile's edge and 1 at pixel 8, giving shades from 0.82 to 1.
  const float round = std::sin(kPi * static_cast<float>(inTile) / kRow);
  return inRow >= kRow - 2 ? 0.72f : 0.82f + 0.18f * round;
}

// Courses of squared stones, each a little lighter or darker than its neighbours, with deep joints.
float StoneShade(int x, int y) {
  constexpr int kCourse = kTextureSize / 4, kStone = kTextureSize / 2;
  const int course = y / kCourse;
  const int along = x + (course % 2) * kStone / 2;
  const int stone = along / kStone;
  if (y % kCourse < 2 || along % kStone < 2) return 0.68f;
  // Unsigned multiplication wraps by definition, and the top byte of the result picks a shade from
  // 0.86 to 1. It depends on the stone and course alone, so the picture is the same on each run;
  // stone 0 of course 0 hashes to 0 and gets 0.86.
  const auto hash = static_cast<std::uint32_t>(stone * 7919 + course * 104729) * 2654435761u;
  return 0.86f + 0.14f * static_cast<float>(hash >> 24) / 255.f;
}

constexpr Color kLitWindow = Rgb(0xFFD98A);
constexpr Color kFrame = palette::kSnow;

}  // namespace

// The returned renderer belongs to the new object and lets the caller adjust it further, as the
// mountains do to turn off their shadow.
MeshRenderer& AddScenery(Scene& scene, std::string name, MeshPtr mesh, const Spot& at, MaterialPtr material,
                         float drawDistance) {
  Object& object = scene.Create(std::move(name), at.position);
  object.SetRotation(Euler(0, at.yaw, 0));
  auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.isStatic = true;
  renderer.drawDistance = drawDistance;
  return renderer;
}

// The position is the middle of the box, not its foot, and the size is its full extent. No
// renderer is added, so the body is invisible.
Object& AddSolid(Scene& scene, std::string name, const Vec3& centre, const Vec3& size, int layer, float yaw) {
  Object& object = scene.Create(std::move(name), centre);
  object.SetRotation(Euler(0, yaw, 0));
  object.SetLayer(layer);
  object.Add<BoxCollider>(size);
  return object;
}

// Turns a bottom and a top into a centre and a height: from -1 to 3.2 gives a centre at 1.1 and a
// height of 4.2. The top must be the higher of the two.
Object& AddBlock(Scene& scene, std::string name, const Area& area, float bottom, float top, int layer) {
  return AddSolid(scene, std::move(name), area.Centre((bottom + top) / 2),
                  {area.Width(), top - bottom, area.Depth()}, layer);
}

// Made on the first call and shared by later ones, so a change to it would show on everything that
// uses it.
const MaterialPtr& SidingMaterial() {
  static const MaterialPtr material = Tiled(Grey(SidingShade), kSidingMetres);
  return material;
}

const MaterialPtr& TileMaterial() {
  static const MaterialPtr material = Tiled(Grey(TileShade), kTileMetres);
  return material;
}

const MaterialPtr& StoneMaterial() {
  static const MaterialPtr material = Tiled(Grey(StoneShade), kStoneMetres);
  return material;
}

void DrawStreetLamp(MeshBuilder& mesh, bool lit) {
  constexpr float kHeight = 4.6f;
  mesh.Paint(palette::kSlate)
      .Cylinder(Vec3{0}, 0.14f, 0.35f, 8)
      .Cone({0, 0.35f, 0}, 0.08f, 0.055f, kHeight, 8);
  mesh.Rod({0, kHeight, 0}, {0, kHeight + 0.25f, -0.75f}, 0.04f);
  mesh.Paint(palette::kIron).Box({0, kHeight + 0.28f, -0.85f}, {0.32f, 0.1f, 0.55f});
  // The light touches the underside of the housing at 4.83 m, so its top face is left out.
  mesh.Paint(lit ? palette::kLampLight : palette::kSnow)
      .Glow(lit ? 1.0f : 0.35f)
      .Box({0, kHeight + 0.2f, -0.85f}, {0.26f, 0.06f, 0.48f}, side::kBottom | side::kWalls)
      .Glow(0);
}

void DrawVendingMachine(MeshBuilder& mesh, const Color& body, bool lit) {
  constexpr Vec3 kSize{1, 1.83f, 0.72f};
  constexpr Color kDrinks[] = {palette::kCoral, palette::kSkyBlue, palette::kLemon, palette::kMint,
                               palette::kRose,  palette::kOrange,  palette::kSnow,  palette::kTeal};
  mesh.Paint(body).BevelledBox({0, kSize.y / 2, 0}, kSize, 0.04f);
  // Five millimetres before the body's face, so that the flat panels don't share its plane and
  // flicker.
  const float front = -kSize.z / 2 - 0.005f;
  mesh.Paint(palette::kSnow).Glow(lit ? 0.9f : 0.45f).Panel({0, 1.33f, front}, {0.86f, 0.78f}).Glow(0);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      // Each row starts three colours further on, so equal drinks never stand directly above one
      // another.
      const Color& drink = kDrinks[(row * 3 + column) % std::size(kDrinks)];
      mesh.Paint(drink).Box({-0.36f + 0.12f * column, 1.06f + 0.25f * row, front - 0.02f},
                            {0.07f, 0.16f, 0.03f});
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
  // The insulators reach from 0.05 below the wire height to 0.09 above it, overlapping the
  // crossarm, so a wire strung at kPoleWireHeight meets them.
  for (const float x : {-0.7f, 0.0f, 0.7f}) mesh.Cylinder({x, kPoleWireHeight - 0.05f, 0}, 0.04f, 0.14f, 6);
  mesh.Paint(palette::kSteel).Cylinder({0.32f, 6.1f, 0.2f}, 0.22f, 0.7f, 8);
}

void DrawWire(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float sag) {
  constexpr int kPoints = 9;
  std::vector<Vec3> path;
  for (int at = 0; at < kPoints; ++at) {
    const float along = static_cast<float>(at) / (kPoints - 1);
    // A parabola that is zero at both ends and exactly `sag` in the middle; a quarter of the way
    // along it hangs 0.75 of that. The odd number of points puts one at the lowest spot.
    path.push_back(Lerp(from, to, along) - kUp * (sag * 4 * along * (1 - along)));
  }
  mesh.Paint(palette::kInk).Outline(0).Tube(path, {0.014f}, 3).Outline(1);
}

void DrawPlanter(MeshBuilder& mesh, const Color& flowers) {
  mesh.Paint(palette::kConcrete).Box({0, 0.25f, 0}, {1.2f, 0.5f, 0.5f});
  mesh.Paint(palette::kSoil).Box({0, 0.5f, 0}, {1.1f, 0.02f, 0.4f}, side::kTop);
  // Two low bushes, with flowers standing out of them.
  for (const float x : {-0.28f, 0.28f}) campus::DrawShrub(mesh, {x, 0.46f, 0}, 0.3f, x < 0 ? 3 : 4);
  for (int flower = 0; flower < 5; ++flower) {
    mesh.Paint(flower % 2 ? flowers : palette::kSnow)
        .Sphere({-0.4f + 0.2f * flower, 0.78f + 0.03f * (flower % 2), 0.04f * (flower % 3 - 1)}, 0.06f, 6, 4);
  }
}

void DrawMailbox(MeshBuilder& mesh) {
  mesh.Paint(palette::kIron).Cylinder(Vec3{0}, 0.06f, 0.7f, 6);
  mesh.Paint(palette::kCrimson).BevelledBox({0, 1.05f, 0}, {0.42f, 0.7f, 0.38f}, 0.06f);
  mesh.Ellipsoid({0, 1.4f, 0}, {0.21f, 0.08f, 0.19f}, 8, 4);
  mesh.Paint(palette::kInk).Box({0, 1.2f, -0.195f}, {0.26f, 0.04f, 0.02f});
  mesh.Paint(palette::kSnow).Box({0, 0.95f, -0.195f}, {0.14f, 0.1f, 0.01f});
}

void DrawTrafficMirror(MeshBuilder& mesh) {
  mesh.Paint(palette::kOrange).Cylinder(Vec3{0}, 0.04f, 2.6f, 6);
  // Unused by name, but it holds the builder's local frame: the shapes below are placed and turned
  // by it until it goes out of scope.
  const auto face = mesh.At({0, 2.75f, -0.06f}, Euler(-90, 0, 0));
  mesh.Paint(palette::kOrange).Cylinder({0, 0, 0}, 0.36f, 0.06f, 14);
  // Just outside the end of the cylinder, so the two discs don't share a plane.
  mesh.Paint(palette::kSkyBlue).Glow(0.4f).Disc({0, -0.005f, 0}, 0.3f, 14).Glow(0);
}

void DrawBanner(MeshBuilder& mesh, const Color& cloth) {
  mesh.Paint(palette::kSnow).Cylinder(Vec3{0}, 0.025f, 2.5f, 5);
  mesh.Rod({0, 2.45f, 0}, {0.5f, 2.45f, 0}, 0.015f);
  mesh.Paint(cloth).Box({0.26f, 1.6f, 0}, {0.48f, 1.7f, 0.01f});
  // Thicker than the cloth, so the stripe stands 3 mm proud on both sides.
  mesh.Paint(palette::kSnow).Box({0.26f, 1.6f, 0}, {0.1f, 1.4f, 0.016f});
}

MaterialPtr SignMaterial(std::string svg, int width, int height) {
  return Material::Make({.mainTexture = Texture::FromSvg(std::move(svg), width, height), .shade = 0.5f});
}

void AddSign(Scene& scene, std::string name, MaterialPtr picture, const Vec3& centre, float yaw,
             const Vec2& size) {
  MeshBuilder board;
  // Drawn around the origin, since AddScenery moves and turns it; drawing it at `centre` would
  // apply the position twice.
  board.Panel(Vec3{0}, size);
  AddScenery(scene, std::move(name), board.Build(), {centre, yaw}, std::move(picture));
}

namespace {

// Shared by the near and far windows, so their glass lies in the same plane and covers the same
// area.
constexpr float kFrameWidth = 0.07f, kWindowDepth = 0.08f;

// Smaller z is nearer the viewer: the reflection lies 5 mm before the glass, and both stay in
// front of `centre.z`, where the wall is expected.
void DrawGlass(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit, float front) {
  mesh.Paint(lit ? kLitWindow : palette::kGlass)
      .Glow(lit ? 0.85f : 0.2f)
      .Panel({centre.x, centre.y, front + 0.03f}, size);
  mesh.Glow(0);
  if (!lit) {
    // The sky catches the upper half of the glass.
    mesh.Paint(palette::kSnow)
        .Glow(0.3f)
        .Panel({centre.x, centre.y + size.y / 4, front + 0.025f}, {size.x, size.y / 2})
        .Glow(0);
  }
}

}  // namespace

void DrawFarWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit) {
  const float front = centre.z - kWindowDepth / 2;
  DrawGlass(mesh, centre, size, lit, front);
  // One panel behind the glass, 0.07 larger on each side, so only its rim shows and passes for a
  // frame.
  mesh.Paint(kFrame).Panel({centre.x, centre.y, front + 0.035f}, size + Vec2{2 * kFrameWidth});
}

void DrawWindow(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, bool lit) {
  constexpr float kDepth = kWindowDepth;
  const float front = centre.z - kDepth / 2;
  DrawGlass(mesh, centre, size, lit, front);
  mesh.Paint(kFrame);
  // The horizontal bars take in the corners and the uprights fit between them, so no faces overlap
  // there.
  const Vec3 across{size.x + 2 * kFrameWidth, kFrameWidth, kDepth}, upright{kFrameWidth, size.y, kDepth};
  mesh.Box({centre.x, centre.y + (size.y + kFrameWidth) / 2, front}, across)
      .Box({centre.x, centre.y - (size.y + kFrameWidth) / 2, front}, across)
      .Box({centre.x - (size.x + kFrameWidth) / 2, centre.y, front}, upright)
      .Box({centre.x + (size.x + kFrameWidth) / 2, centre.y, front}, upright)
      .Box({centre.x, centre.y, front + 0.01f}, {kFrameWidth * 0.6f, size.y, kDepth * 0.5f});
  // The sill's top meets the underside of the frame, and its back ends at `centre.z` like the
  // frame's, while its front stands 0.2 out.
  mesh.Box({centre.x, centre.y - size.y / 2 - kFrameWidth - 0.03f, front - 0.06f},
           {size.x + 0.3f, 0.06f, kDepth + 0.12f});
}

}  // namespace content::city
