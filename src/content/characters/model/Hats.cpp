/*
 * Models a hat on the head by stacking turned profiles and simple solids on the mesh. ModelHat
 * picks one function by the Hat's value. Most hats first set a tilted placement with At and then
 * work in the hat's own coordinates, where y = 0 is the rim. The colour set with Paint stays in
 * force for the shapes that follow, so the order of the calls matters.
 */
#include "content/Palette.h"
#include "content/characters/model/Hair.h"
#include "content/characters/model/Stylist.h"

namespace content {
namespace {

using namespace palette;

// A ribbon turned with as many sides as the crown under it has its facets parallel to the crown's,
// so the crown's corners do not poke through.
constexpr int kRoundSides = 14;

void Beret(MeshBuilder& mesh) {
  const auto tilt = mesh.At({0.012f, 0.092f, -0.008f}, Euler(-8, 0, -12));
  mesh.Paint(kCrimson).Lathe(
      Vec3{0}, {{0.11f, 0}, {0.15f, 0.026f}, {0.14f, 0.052f}, {0.08f, 0.072f}, {0, 0.078f}}, kRoundSides);
  mesh.Cylinder({0, 0.075f, 0}, 0.007f, 0.022f, 4);
}

void StrawHat(MeshBuilder& mesh) {
  const auto tilt = mesh.At({0, 0.072f, -0.008f}, Euler(-12, 0, 0));
  mesh.Paint(kSand).Lathe(Vec3{0},
                          {{0.1f, 0},
                           {0.245f, -0.018f},
                           {0.245f, -0.01f},
                           {0.135f, 0.012f},
                           {0.135f, 0.012f},
                           {0.122f, 0.07f},
                           {0.08f, 0.1f},
                           {0, 0.106f}},
                          kRoundSides);
  // The ribbon lies about 4 mm outside the crown: its radius is 0.139 where the crown has 0.135,
  // and 0.132 where the crown has narrowed to about 0.128.
  mesh.Paint(kRose).Lathe(Vec3{0}, {{0.139f, 0.011f}, {0.132f, 0.042f}}, kRoundSides);
  const auto side = mesh.At({0.105f, 0.035f, 0.1f}, Euler(0, 45, 0));
  AddFlower(mesh, 0.04f, kSnow);
}

void CatEars(MeshBuilder& mesh) {
  Stylist{mesh, kInk, kIron}.Headband();
  for (const float side : kSides) {
    const auto ear = mesh.At({0.076f * side, 0.108f, 0.034f}, Euler(6, 0, -28 * side), {1, 1, 0.45f});
    mesh.Paint(kIron).Cone(Vec3{0}, 0.048f, 0, 0.092f, 6);
    mesh.Paint(kPink).Outline(0).Cone({0, 0.012f, 0.024f}, 0.03f, 0, 0.06f, 6);
  }
}

void WitchHat(MeshBuilder& mesh) {
  const auto tilt = mesh.At({0, 0.078f, -0.008f}, Euler(-12, 0, 5));
  mesh.Paint(kPlum).Lathe(Vec3{0}, {{0.1f, 0}, {0.25f, -0.014f}, {0.25f, -0.006f}, {0.125f, 0.014f}},
                          kRoundSides);
  // The centres bend sideways and back while the radius shrinks to 0.002, which gives the crooked
  // point. The tube is still plum from the brim.
  mesh.Tube({{0, 0, 0}, {0, 0.11f, 0}, {0.015f, 0.2f, -0.02f}, {0.085f, 0.25f, -0.05f}},
            {0.132f, 0.08f, 0.04f, 0.002f}, 10);
  mesh.Paint(kOrange).Lathe(Vec3{0}, {{0.132f, 0.012f}, {0.116f, 0.046f}}, kRoundSides);
  mesh.Paint(kLemon).Box({0, 0.03f, 0.125f}, {0.04f, 0.036f, 0.012f});
}

void FlowerCrown(MeshBuilder& mesh) {
  constexpr int kFlowers = 12;
  constexpr Color kPetals[] = {kSnow, kPink, kLavender};
  std::vector<Vec3> vine;
  // The loop runs once more than there are flowers. The point at 360 repeats the one at 0 and
  // closes the vine, and the break then keeps a second flower off the first.
  for (int i = 0; i <= kFlowers; ++i) {
    const float bearing = 360.0f * i / kFlowers;
    // The crown slopes: the angle is 32 + 8 = 40 at the front and 32 - 8 = 24 at the back.
    vine.push_back(Stylist::Scalp(bearing, 32 + 8 * Bearing(bearing).z, 0.018f));
    if (i == kFlowers) break;
    const auto flower = mesh.At(vine.back() * 1.09f, LookRotation(vine.back()));
    AddFlower(mesh, 0.03f, kPetals[i % std::size(kPetals)]);
  }
  mesh.Paint(kLeaf).Tube(vine, {0.009f}, 4);
}

void PoliceCap(MeshBuilder& mesh) {
  const auto tilt = mesh.At({0, 0.058f, -0.002f}, Euler(-6, 0, 0));
  mesh.Paint(kInk).Lathe(Vec3{0}, {{0.132f, 0}, {0.132f, 0.034f}}, kRoundSides);
  mesh.Ellipsoid({0, 0.002f, 0.1f}, {0.1f, 0.008f, 0.09f}, 10, 3);
  // The profile starts at the radius and height where the band ends, (0.132, 0.034), so there is
  // no gap between them.
  mesh.Paint(kNavy).Lathe(Vec3{0}, {{0.132f, 0.034f}, {0.158f, 0.074f}, {0.145f, 0.09f}, {0, 0.102f}},
                          kRoundSides);
  mesh.Paint(kGold).Ellipsoid({0, 0.052f, 0.145f}, {0.018f, 0.022f, 0.008f}, 6, 3);
}

}  // namespace

void ModelHat(MeshBuilder& mesh, Hat hat) {
  // In the order of Hat, after kNone.
  constexpr void (*kHats[])(MeshBuilder&) = {Beret, StrawHat, CatEars, WitchHat, FlowerCrown, PoliceCap};
  // Bare heads add nothing. The subtraction relies on kNone being 0, so that the first hat, with
  // value 1, finds entry 0.
  if (hat != Hat::kNone) kHats[static_cast<int>(hat) - 1](mesh);
}

}  // namespace content
