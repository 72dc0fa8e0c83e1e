#include "content/props/Weapons.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace content::props {
namespace {

using namespace palette;

// Turns shapes that rise along y, as lathes and cylinders do, to run along +z.
const Quat kAlongZ = Euler(90, 0, 0);

// A flat blade in the plane of y and z, `thickness` across in x. The points run from the heel along the
// spine to the tip and back along the edge, as (z, y).
void DrawBlade(MeshBuilder& mesh, const std::vector<Vec2>& outline, float thickness) {
  std::vector<Vec2> turned;
  for (const Vec2& point : outline) turned.push_back({-point.x, point.y});
  const auto side = mesh.At(Vec3{0}, Euler(0, 90, 0));
  mesh.ExtrudeZ(turned, -thickness / 2, thickness / 2);
}

// A kitchen knife from the cooking club: a dark wooden handle with rivets, a short guard and a curved blade.
void DrawKnife(MeshBuilder& mesh) {
  mesh.Paint(kWoodDark).BevelledBox({0, 0, 0}, {0.024f, 0.03f, 0.12f}, 0.008f);
  mesh.Paint(kSteel);
  for (const float z : {-0.035f, 0.025f}) mesh.Rod({-0.013f, 0, z}, {0.013f, 0, z}, 0.004f, 5);
  mesh.Paint(kSlate).Box({0, 0, 0.064f}, {0.03f, 0.042f, 0.008f});
  mesh.Paint(kMist);
  DrawBlade(mesh,
            {{0.068f, 0.016f},
             {0.2f, 0.014f},
             {0.262f, 0.006f},
             {0.23f, -0.008f},
             {0.16f, -0.017f},
             {0.068f, -0.019f}},
            0.006f);
}

// The gardener's chainsaw: an orange body behind the rear grip's loop, a handle over the top for the other
// hand, and a long bar with its chain.
void DrawChainsaw(MeshBuilder& mesh) {
  mesh.Paint(kIron).Tube({{0, -0.03f, -0.09f}, {0, 0.025f, -0.09f}, {0, 0.03f, 0.04f}}, {0.014f}, 6);
  mesh.Rod({0, -0.035f, -0.09f}, {0, -0.035f, 0.05f}, 0.013f);
  mesh.Paint(kOrange).BevelledBox({0, 0.01f, 0.13f}, {0.13f, 0.15f, 0.2f}, 0.025f);
  mesh.Paint(Shaded(kOrange, 0.8f)).Box({0.066f, 0.01f, 0.13f}, {0.01f, 0.1f, 0.14f});
  mesh.Paint(kInk).Box({-0.066f, 0.03f, 0.12f}, {0.008f, 0.06f, 0.08f});
  mesh.Paint(kIron).Tube({{-0.075f, 0.02f, 0.1f},
                          {-0.07f, 0.12f, 0.12f},
                          {0, 0.14f, 0.13f},
                          {0.07f, 0.12f, 0.12f},
                          {0.075f, 0.02f, 0.1f}},
                         {0.012f}, 6);
  mesh.Paint(kIron).Box({0, -0.005f, 0.45f}, {0.014f, 0.085f, 0.44f});
  mesh.Paint(kSteel).Box({0, -0.005f, 0.45f}, {0.018f, 0.06f, 0.42f});
  const auto tip = mesh.At(Vec3{0, -0.005f, 0.67f}, Euler(0, 0, 90));
  mesh.Paint(kIron).Cylinder({0, -0.007f, 0}, 0.0425f, 0.014f, 10);
}

// A wooden baseball bat from the gym, with pink tape on its grip.
void DrawBat(MeshBuilder& mesh) {
  const auto along = mesh.At(Vec3{0, 0, -0.1f}, kAlongZ);
  mesh.Paint(kWoodLight).Lathe(Vec3{0}, {{0, 0}, {0.026f, 0.005f}, {0.026f, 0.02f}, {0.017f, 0.03f}}, 12);
  mesh.Paint(kPink).Lathe(Vec3{0}, {{0.018f, 0.03f}, {0.018f, 0.2f}}, 12);
  mesh.Paint(kWoodLight)
      .Lathe(Vec3{0},
             {{0.017f, 0.2f}, {0.022f, 0.35f}, {0.033f, 0.55f}, {0.035f, 0.66f}, {0.024f, 0.7f}, {0, 0.71f}},
             12);
}

// A pair of scissors from the library, pink-handled, held by its rings with the blades a little open.
void DrawScissors(MeshBuilder& mesh) {
  constexpr int kRingPoints = 10;
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<Vec3> ring;
    for (int point = 0; point <= kRingPoints; ++point) {
      const float angle = 2 * kPi * static_cast<float>(point) / kRingPoints;
      ring.push_back({side * 0.024f + 0.018f * std::cos(angle), 0, -0.012f + 0.022f * std::sin(angle)});
    }
    mesh.Paint(kPink).Tube(ring, {0.006f}, 6);
    const auto blade = mesh.At(Vec3{side * 0.008f, 0, 0.02f}, Euler(0, -side * 7, 0));
    mesh.Paint(kSteel).Box({0, 0, 0.065f}, {0.012f, 0.004f, 0.13f});
    mesh.Paint(kMist).Box({-side * 0.004f, 0.0005f, 0.065f}, {0.005f, 0.004f, 0.128f});
  }
  mesh.Paint(kIron).Cylinder({0, -0.004f, 0.024f}, 0.006f, 0.008f, 8);
}

// A length of old pipe from the bicycle shelter, with a collar at each end.
void DrawPipe(MeshBuilder& mesh) {
  const auto along = mesh.At(Vec3{0, 0, -0.12f}, kAlongZ);
  mesh.Paint(kSlate).Cylinder({0, 0, 0}, 0.025f, 0.04f, 10);
  mesh.Paint(kSteel).Cylinder({0, 0.04f, 0}, 0.019f, 0.46f, 10);
  mesh.Paint(kSlate).Cylinder({0, 0.5f, 0}, 0.025f, 0.04f, 10);
}

struct KindInfo {
  std::string_view name;
  std::string_view icon;
  void (*draw)(MeshBuilder&);
  // How it lies on the floor: blades and bars on their flat sides.
  Quat lying;
};

const KindInfo& InfoOf(WeaponKind kind) {
  static const KindInfo kInfos[] = {
      {"Knife", "knife", DrawKnife, Euler(0, 0, 90)}, {"Chainsaw", "chainsaw", DrawChainsaw, Euler(0, 0, 90)},
      {"Bat", "bat", DrawBat, kNoRotation},           {"Scissors", "scissors", DrawScissors, kNoRotation},
      {"Pipe", "pipe", DrawPipe, kNoRotation},
  };
  return kInfos[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view WeaponIconName(WeaponKind kind) { return InfoOf(kind).icon; }

std::string_view WeaponName(WeaponKind kind) { return InfoOf(kind).name; }

const MeshPtr& WeaponMesh(WeaponKind kind) {
  static const MeshPtr kMeshes[] = {MeshBuilder::Lazy(DrawKnife), MeshBuilder::Lazy(DrawChainsaw),
                                    MeshBuilder::Lazy(DrawBat), MeshBuilder::Lazy(DrawScissors),
                                    MeshBuilder::Lazy(DrawPipe)};
  return kMeshes[static_cast<std::size_t>(kind)];
}

Transform WeaponLying(WeaponKind kind) {
  Transform lying{Vec3{0}, InfoOf(kind).lying};
  const Box3 bounds = WeaponMesh(kind)->Bounds().Moved(lying.Matrix());
  lying.position.y = -bounds.min.y;
  return lying;
}

}  // namespace content::props
