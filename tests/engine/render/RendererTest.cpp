/*
 * Draws small scenes and reads single pixels back to see what reached the screen. Each test sets
 * up objects before the fixture's camera, then asks for the colour at a world point; the camera's
 * own projection finds the pixel, so drawing and projection have to agree. Between readings a test
 * changes one thing, such as a mask, a distance or a shadow setting, and expects the colour to
 * change or stay.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VisibilityZone.h"
#include "support/Stage.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr Vec3 kAhead{0, 0, 5};

// A camera at the origin that looks along +z at nothing but black.
class Drawing : public testing::Test {
 protected:
  Drawing() { camera.clear = Camera::Clear::kSolidColor; }

  // The glow shows the card as pure red in scenes without a light, so colours can be compared
  // exactly.
  static MeshPtr RedCard() { return MeshBuilder{}.Paint(kRed).Glow(1).Panel(Vec3{0}, Vec2{1}).Build(); }

  // The colour on screen where the camera says that a point is.
  Color Seen(const Vec3& point) {
    stage.Shot(folder / "shot.png");
    const Pixels picture = ReadPng(folder / "shot.png").value();
    const Vec3 pixel = camera.WorldToScreen(point);
    // Screen y counts from the bottom and picture rows from the top: in a picture 180 high, y = 0
    // is row 179. The point must lie in view, or the pixel falls outside the picture.
    return picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
  }

  support::TempDir folder;
  support::Stage stage{[](Scene&) {}, {.width = 320, .height = 180}};
  // These references are initialised in the order of declaration, so the stage has to stand before
  // the scene and the scene before the camera.
  Scene& scene = stage.GetScene();
  Camera& camera = scene.Create("Camera").Add<Camera>();
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndOnlyOnItsLayers) {
  const Vec3 upperRight{2, 1.5f, 5};
  Object& card = scene.Create("Card", upperRight);
  card.Add<MeshRenderer>(RedCard());
  EXPECT_GT(camera.WorldToViewport(upperRight).x, 0.5f);
  EXPECT_GT(camera.WorldToViewport(upperRight).y, 0.5f);
  EXPECT_EQ(Seen(upperRight), kRed);
  EXPECT_EQ(Seen(kAhead), kBlack);

  camera.cullingMask = MaskOf(3);
  EXPECT_EQ(Seen(upperRight), kBlack);
}

TEST_F(Drawing, SceneryIsMergedCulledAndMergedAgainWhenAPieceGoes) {
  Object& room = scene.Create("Room");
  const auto addCard = [&](const Vec3& position) -> Object& {
    MeshRenderer& card = AddMesh(room, "Card", RedCard(), nullptr, position);
    card.isStatic = true;
    return card.Owner();
  };
  Object& middle = addCard(kAhead);
  addCard({2, 0, 5});
  addCard({0, 0, -40});
  auto& zone = room.Add<VisibilityZone>();

  EXPECT_EQ(Seen(kAhead), kRed);
  const DrawStats both = stage.Use<Renderer>().Stats();
  middle.Destroy();
  stage.Frame();
  EXPECT_EQ(Seen(kAhead), kBlack);
  EXPECT_EQ(stage.Use<Renderer>().Stats().batches, both.batches);
  // A card is two triangles. The batch count stays because the other cards still need theirs, so
  // the piece has left the merged mesh without splitting it.
  EXPECT_EQ(stage.Use<Renderer>().Stats().triangles, both.triangles - 2);

  EXPECT_EQ(Seen({2, 0, 5}), kRed);
  // The camera at the origin is outside this box around z = 5, so the whole room is hidden. Until
  // now the list was empty and hid nothing.
  zone.seenFrom = {Box3::Around(kAhead, Vec3{1})};
  EXPECT_EQ(Seen({2, 0, 5}), kBlack);
}

TEST_F(Drawing, WhatFillsTooLittleOfTheScreenIsLeftOut) {
  Object& card = scene.Create("Card", kAhead);
  card.Add<LodGroup>().SetSingleLevel(0.13f, {&card.Add<MeshRenderer>(RedCard())});
  EXPECT_EQ(Seen(kAhead), kRed);
  card.SetPosition(kAhead * 3.f);
  EXPECT_EQ(Seen(kAhead), kBlack);
  // At distance 15 a view of 20 degrees spans 2 * 15 * tan 10 = 5.3 units, so the card of 1 fills
  // about 0.19, above the limit of 0.13 again.
  camera.fieldOfView = 20;
  EXPECT_EQ(Seen(kAhead), kRed);
}

TEST_F(Drawing, ASkinFollowsItsBonesAndShapesFarFromARootThatIsOutOfSight) {
  MeshBuilder card;
  card.Append(RedCard());
  for (std::uint32_t vertex = 0; vertex < card.VertexCount(); ++vertex)
    card.AddShapeOffset(0, vertex, kUp * 2.f);
  Object& root = scene.Create("Body", {0, 0, -20});
  Object& bone = root.AddChild("Bone");
  auto& skin = root.Add<SkinnedMeshRenderer>(card.Build());
  skin.Bind({&bone});

  // The root stays behind the camera at z = -20, so culling by the root's place would lose the
  // card.
  bone.SetPosition(kAhead);
  EXPECT_EQ(Seen(kAhead), kRed);
  // Half of an offset of 2 lifts the card by 1. It reaches 0.5 from its centre, so kAhead is
  // uncovered.
  skin.SetBlendShapeWeight(0, 50);
  EXPECT_EQ(Seen(kAhead), kBlack);
  EXPECT_EQ(Seen(kAhead + kUp), kRed);
}

TEST_F(Drawing, DrawingsAreUprightAndColourDrainsOnlyWhilePostProcessingIsOn) {
  const TexturePtr redOverClear = Texture::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 2"><rect width="1" height="1" fill="red"/></svg>)",
      32, 32);
  scene.Create("Sign", kAhead)
      .Add<MeshRenderer>(MeshBuilder{}.Glow(1).Panel(Vec3{0}, Vec2{4}).Build(),
                         Material::Make({.mainTexture = redOverClear, .mapping = Material::Mapping::kDecal}));
  // Without a layer on the camera this volume has no effect, which the first two readings confirm.
  camera.Owner().Add<PostProcessVolume>().colorGrading.saturation = -100;
  EXPECT_EQ(Seen(kAhead + kUp), kRed);
  // The lower half of the drawing is clear, and a decal shows the white surface there.
  EXPECT_EQ(Seen(kAhead - kUp), kWhite);

  camera.Owner().Add<PostProcessLayer>();
  const Color grey = Seen(kAhead + kUp);
  EXPECT_EQ(grey.r, grey.g);
}

TEST_F(Drawing, TheSunCastsShadowsOnlyWhenAskedTo) {
  scene.Create("Yard").Add<MeshRenderer>(
      MeshBuilder{}.Floor({0, -1, 5}, Vec2{8}).Box({0, 2, 5}, Vec3{2}).Build());
  auto& sun = scene.Create("Sun").Add<Light>();
  sun.Owner().SetRotation(Euler(85, 0, 0));
  // The box spans x from -1 to 1, and a sun at 85 degrees shines almost straight down, so x = 3 is
  // clear of its shadow.
  const Vec3 below{0, -1, 5}, beside{3, -1, 5};
  EXPECT_EQ(Seen(below), Seen(beside));
  sun.shadows = Light::Shadows::kSoft;
  EXPECT_LT(Seen(below).r, Seen(beside).r - 0.1f);
}

TEST_F(Drawing, AFloorIsShadedUnderFurnitureButNotUnderAnUpperStorey) {
  const TexturePtr white = Texture::FromPainter(1, 1, [] { return Pixels{1, 1, kWhite}; });
  Object& room = scene.Create("Room", {0, -2, 8});
  AddMesh(room, "Floor", MeshBuilder{}.Floor(Vec3{0}, Vec2{14}).Build(),
          Material::Make({.mainTexture = white, .mapping = Material::Mapping::kWorld}))
      .isStatic = true;
  const MeshPtr slab = MeshBuilder{}.Box(Vec3{0}, {2, 0.1f, 2}).Build();
  // The table hangs 1 above the floor and the balcony 4.2, so the reach of the shading must end
  // between the two. The camera sees the floor beneath both slabs.
  AddMesh(room, "Table", slab, nullptr, {-3, 1, 0}).isStatic = true;
  AddMesh(room, "Balcony", slab, nullptr, {3, 4.2f, 0}).isStatic = true;

  const Color open = Seen({0, -2, 8});
  EXPECT_LT(Seen({-3, -2, 8}).r, open.r - 0.1f);
  EXPECT_EQ(Seen({3, -2, 8}), open);
}

TEST_F(Drawing, ABurstOfParticlesShowsAndThenTakesItsObjectAway) {
  // A Ref can still be asked after the object is gone, when it turns false.
  const Ref<Object> puff = scene.Create("Puff", kAhead);
  puff->Add<ParticleSystem>(
          ParticleStyle{.color = kRed, .otherColor = kRed, .burst = 3, .speed = {0, 0}, .size = {1, 1}})
      .destroyWhenDone = true;
  stage.Frame();
  EXPECT_EQ(Seen(kAhead), kRed);
  stage.Wait(1.1);
  EXPECT_FALSE(puff);
}

}  // namespace
}  // namespace engine
