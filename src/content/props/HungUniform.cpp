#include "content/props/HungUniform.h"

#include <cmath>
#include <vector>

#include "content/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace content::props {
namespace {

using palette::kBowRed;

constexpr Color kHangerWood = Rgb(0xB98A5E);

// It hangs from a rail this high above its origin.
constexpr float kRailHeight = 1.5f;
constexpr float kShoulderDrop = 0.08f, kBlouseLength = 0.36f, kSkirtLength = 0.44f;
constexpr float kShoulderHalfWidth = 0.17f, kBlouseDepth = 0.06f;
constexpr float kPipingRadius = 0.004f;

// A ring around the hanging cloth, flattened front to back as cloth on a hanger is.
std::vector<Vec3> ClothRing(float y, float halfWidth, float halfDepth, int points = 16) {
  std::vector<Vec3> ring;
  for (int point = 0; point < points; ++point) {
    const float angle = 2 * kPi * static_cast<float>(point) / static_cast<float>(points);
    ring.push_back({halfWidth * std::cos(angle), y, halfDepth * std::sin(angle)});
  }
  return ring;
}

void DrawHanger(MeshBuilder& mesh, float shoulderY) {
  mesh.Paint(palette::kSteel)
      .Tube({{0, kRailHeight - 0.02f, 0.012f}, {0, kRailHeight + 0.02f, 0}, {0, kRailHeight, -0.014f}},
            {0.005f});
  mesh.Rod({0, kRailHeight - 0.02f, 0}, {0, shoulderY + 0.04f, 0}, 0.005f, 5);
  mesh.Paint(kHangerWood);
  for (const float side : {-1.f, 1.f}) {
    mesh.Rod({0, shoulderY + 0.04f, 0}, {side * (kShoulderHalfWidth + 0.01f), shoulderY, 0}, 0.012f, 6);
  }
}

// Blouse, sleeves and sailor collar on a hanger, with the pleated skirt clipped on below: what she wears
// to school, hung up as a set.
void DrawHungUniform(MeshBuilder& mesh, const UniformColours& colours) {
  const float shoulder = kRailHeight - kShoulderDrop;
  const float hem = shoulder - kBlouseLength;
  DrawHanger(mesh, shoulder);

  mesh.Paint(colours.blouse)
      .Loft({ClothRing(hem, kShoulderHalfWidth - 0.005f, kBlouseDepth),
             ClothRing(hem + 0.14f, kShoulderHalfWidth - 0.02f, kBlouseDepth + 0.004f),
             ClothRing(shoulder - 0.03f, kShoulderHalfWidth, kBlouseDepth),
             ClothRing(shoulder + 0.01f, 0.07f, 0.04f)},
            {.capStart = true, .capEnd = true});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 top{side * (kShoulderHalfWidth - 0.02f), shoulder - 0.02f, 0};
    const Vec3 cuff{side * (kShoulderHalfWidth + 0.035f), hem + 0.02f, 0.01f};
    mesh.Paint(colours.blouse).Tube({top, cuff}, {0.042f, 0.036f}, 8);
    mesh.Paint(colours.cloth).Tube({cuff, cuff + Vec3{0, -0.035f, 0}}, {0.037f}, 8);
  }

  // The collar: a square flap down the back and a V over the front, piped near its edge, with a red bow.
  mesh.Paint(colours.cloth);
  mesh.Box({0, shoulder - 0.07f, -kBlouseDepth - 0.004f}, {0.24f, 0.15f, 0.008f});
  for (const float side : {-1.f, 1.f}) {
    const Vec3 neck{side * 0.075f, shoulder + 0.012f, kBlouseDepth * 0.7f};
    const Vec3 point{side * 0.15f, shoulder - 0.02f, kBlouseDepth + 0.003f};
    const Vec3 tip{0, shoulder - 0.14f, kBlouseDepth + 0.006f};
    const Vec3 inner{0, shoulder - 0.06f, kBlouseDepth + 0.004f};
    // Both halves face out of the front, whichever side they lie on.
    if (side > 0) {
      mesh.Quad(neck, point, tip, inner);
    } else {
      mesh.Quad(inner, tip, point, neck);
    }
    // Its piping follows the outer edge of the V, a little inside it.
    const Vec3 lift{0, 0, 0.003f};
    mesh.Paint(colours.line)
        .Tube({Lerp(point, neck, 0.15f) + lift, Lerp(tip, inner, 0.2f) + lift}, {kPipingRadius}, 4);
    mesh.Paint(colours.cloth);
  }
  mesh.Paint(colours.line).Box({0, shoulder - 0.13f, -kBlouseDepth - 0.009f}, {0.2f, 0.01f, 0.003f});
  mesh.Paint(kBowRed);
  for (const float side : {-1.f, 1.f}) {
    mesh.Ellipsoid({side * 0.035f, shoulder - 0.13f, kBlouseDepth + 0.016f}, {0.035f, 0.022f, 0.01f}, 8, 4);
  }
  mesh.Box({0, shoulder - 0.13f, kBlouseDepth + 0.02f}, {0.022f, 0.022f, 0.014f});

  // The skirt hangs from two clips, pleated all round, with a line of piping above its hem.
  const float waist = hem - 0.02f;
  const float skirtHem = waist - kSkirtLength;
  mesh.Paint(palette::kSteel);
  for (const float side : {-1.f, 1.f})
    mesh.Rod({side * 0.12f, shoulder, 0}, {side * 0.12f, waist + 0.01f, -kBlouseDepth - 0.02f}, 0.003f, 4);
  {
    const auto flat = mesh.At(Vec3{0}, kNoRotation, Vec3{1, 1, 0.45f});
    mesh.Paint(colours.cloth)
        .Lathe({0, skirtHem, 0}, {{0.25f, 0}, {0.25f, 0.05f}, {0.14f, kSkirtLength}}, 20, Shading::kFlat);
    mesh.Paint(colours.line).Lathe({0, skirtHem + 0.06f, 0}, {{0.2405f, 0}, {0.238f, 0.012f}}, 20);
  }
}

}  // namespace

MeshPtr HungUniformMesh(const UniformColours& colours) {
  return MeshBuilder::Lazy([colours](MeshBuilder& mesh) { DrawHungUniform(mesh, colours); });
}

}  // namespace content::props
