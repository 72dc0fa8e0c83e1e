/*
 * Models the endings' hand-sized and floor-level props from primitive shapes and attaches them to
 * a parent object. Bouquet, knife and box share one path, AddProp, which pairs a placed child with
 * a draw function. The bandage and the stain go their own way, since one must be fitted to a posed
 * body and the other reuses a ready-made effect.
 */
#include "content/scenes/endings/EndingProps.h"

#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content::endings {
namespace {

using namespace palette;

constexpr Color kStem = Rgb(0x5FA55A);
constexpr Color kWrapping = Rgb(0xFBE9F0);
constexpr Color kCardboard = Rgb(0xC89B6A);
constexpr Color kTape = Rgb(0xE7D3A8);
constexpr Color kBlade = Rgb(0xD9DEE6);

// Position and rotation are local to the parent. The mesh is built lazily from `draw`, so a draw
// function must not refer to locals of its caller; the ones passed here capture nothing.
Object& AddProp(Object& parent, std::string name, const Vec3& position, const Quat& rotation,
                std::function<void(MeshBuilder&)> draw) {
  Object& prop = parent.AddChild(std::move(name), position);
  prop.SetLocalRotation(rotation);
  prop.Add<MeshRenderer>(MeshBuilder::Lazy(std::move(draw)));
  return prop;
}

void DrawBouquet(MeshBuilder& mesh) {
  constexpr Color kPetals[] = {kPink, kLemon, kRose, kBlossom, kCoral};
  constexpr Vec2 kHeads[] = {{0, 0}, {0.045f, 0.02f}, {-0.045f, 0.015f}, {0.02f, -0.04f}, {-0.025f, -0.035f}};
  // Colours and head positions are matched by index, five of each. Odd flowers reach 1.5
  // centimetres further, so flower 1 has its head at {0.045, 0.02, 0.315}.
  for (int flower = 0; flower < 5; ++flower) {
    const Vec3 head{kHeads[flower].x, kHeads[flower].y, 0.3f + 0.015f * static_cast<float>(flower % 2)};
    mesh.Paint(kStem).Rod({0, 0, -0.05f}, head, 0.006f, 4);
    mesh.Paint(kPetals[flower]).Ellipsoid(head + Vec3{0, 0, 0.025f}, {0.028f, 0.028f, 0.04f}, 8, 5);
  }
  // The paper, a cone round the stems that opens toward the heads.
  const auto cone = mesh.At({0, 0, -0.04f}, Euler(-90, 0, 0));
  mesh.Paint(kWrapping).Cone({0, 0, 0}, 0.02f, 0.075f, 0.26f, 10);
}

void DrawKnife(MeshBuilder& mesh) {
  // The parts meet end to end along z: handle to 0.055, guard from 0.054 to 0.066, blade to 0.2
  // and point to 0.24. Lengthening one means shifting those after it.
  mesh.Paint(kBark).Rod({0, 0, -0.06f}, {0, 0, 0.055f}, 0.016f, 8);
  mesh.Paint(kIron).Box({0, 0, 0.06f}, {0.04f, 0.012f, 0.012f});
  mesh.Paint(kBlade).ExtrudeZ({{-0.003f, -0.016f}, {0.003f, -0.016f}, {0.003f, 0.016f}, {-0.003f, 0.01f}},
                              0.066f, 0.2f);
  mesh.Paint(kBlade).ExtrudeZ({{-0.003f, -0.016f}, {0.003f, -0.016f}, {0.0f, 0.0f}}, 0.2f, 0.24f);
}

void DrawBox(MeshBuilder& mesh) {
  constexpr Vec3 kSize{0.52f, 0.46f, 0.5f};
  // Raised by half its height, so the origin lies under the box and a spot on the floor needs no
  // offset.
  mesh.Paint(kCardboard).BevelledBox({0, kSize.y / 2, 0}, kSize, 0.015f);
  // Tape along the flaps and down the sides.
  mesh.Paint(kTape)
      .Box({0, kSize.y + 0.002f, 0}, {0.08f, 0.004f, kSize.z + 0.004f})
      .Box({0, kSize.y - 0.06f, kSize.z / 2 + 0.002f}, {0.08f, 0.12f, 0.004f})
      .Box({0, kSize.y - 0.06f, -kSize.z / 2 - 0.002f}, {0.08f, 0.12f, 0.004f});
  // Only the +z side has this patch, so the spot's yaw decides whether it is seen.
  mesh.Paint(Rgb(0x8A6A48)).Box({0.12f, kSize.y * 0.55f, kSize.z / 2 + 0.002f}, {0.18f, 0.1f, 0.004f});
}

}  // namespace

Object& AddBouquet(Object& parent, const Vec3& position, const Quat& rotation) {
  return AddProp(parent, "Bouquet", position, rotation, DrawBouquet);
}

Object& AddKnife(Object& parent, const Vec3& position, const Quat& rotation) {
  return AddProp(parent, "Knife", position, rotation, DrawKnife);
}

Object& AddCardboardBox(Object& parent, const Spot& spot) {
  return AddProp(parent, "Box", spot.position, Euler(0, spot.yaw, 0), DrawBox);
}

Object& AddBandage(const Character& body) {
  constexpr float kAboveTheBrows = 0.06f;
  // The face's object sits at the middle of the head, and the bone is unturned while the body is built.
  const Vec3 band = body.face->Owner().Position() + body.root->Up() * kAboveTheBrows;
  // Takes the world point into the head bone's frame by undoing its position and rotation. Scale
  // is not undone, so the bone is expected to be unscaled.
  Object& bandage =
      body.head->AddChild("Bandage", glm::inverse(body.head->Rotation()) * (band - body.head->Position()));
  // Set in world space from the body's root, so the bone's own axes do not matter; as a child, the
  // bandage then follows the head.
  bandage.SetRotation(body.root->Rotation() * Euler(14, 0, 0));
  bandage.Add<MeshRenderer>(MeshBuilder::Lazy([](MeshBuilder& mesh) {
    // The middle ring is the widest, 0.153 against 0.15 and 0.149, which rounds the band; the knot
    // sits behind, at -z.
    mesh.Paint(kSnow).Lathe(Vec3{0}, {{0.15f, -0.022f}, {0.153f, 0}, {0.149f, 0.024f}}, 18);
    mesh.Paint(kMist).Box({0.03f, 0, -0.152f}, {0.06f, 0.04f, 0.012f});
  }));
  return bandage;
}

Object& AddStain(Object& parent, const Vec3& position, float size) {
  Object& stain = MakeBloodPool(parent.GetScene());
  stain.SetParent(&parent);
  // Lifted 5 millimetres so that it does not flicker against the floor it lies on.
  stain.SetLocalPosition(position + Vec3{0, 0.005f, 0});
  stain.SetLocalScale({size, 1, size});
  return stain;
}

}  // namespace content::endings
