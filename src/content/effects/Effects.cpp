/*
 * Turns short particle recipes and a few flat or lathed meshes into scene objects. Effects that
 * belong to something are attached as children through AddParticles or AddMesh, while those that
 * stand alone are created as roots by MakeStain or MakePassing. A root from MakePassing goes when
 * its own particle system is done, so whatever hangs below it has to finish by then. Textures,
 * materials and meshes sit in function statics, made once and shared by every later copy of an
 * effect.
 */
#include "content/effects/Effects.h"

#include <cmath>
#include <map>

#include "content/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using namespace palette;

constexpr Vec3 kGravity{0, -9, 0};
// This is the exact life of the splash's puffs, which sit on the root, so it also sets how long
// the whole splash lasts.
constexpr float kSplashSeconds = 2;
// Metres above the ground: clear of paths that lie a little proud of it.
constexpr float kStainLift = 0.012f;
// File names under art/effects, without the extension. The length comes from the header: a missing
// entry would be a null pointer, which Picture cannot turn into a string, and an extra one does
// not compile.
constexpr const char* kComicWords[kComicWordCount] = {"word-pow", "word-bam", "word-bonk", "word-wham"};

// Loads a picture on first use and hands out the stored one afterwards. The name alone is the key,
// so `pixels` counts only on the call that loads it; use one size for each name. The returned
// reference stays good as the cache grows, because a std::map does not move its entries.
const TexturePtr& Picture(const std::string& name, int pixels = 64) {
  static std::map<std::string, TexturePtr> pictures;
  TexturePtr& picture = pictures[name];
  if (!picture) picture = Texture::FromSvgAsset("art/effects/" + name + ".svg", pixels, pixels);
  return picture;
}

Object& AddParticles(Object& parent, std::string name, const Vec3& position, ParticleStyle style) {
  Object& object = parent.AddChild(std::move(name), position);
  object.Add<ParticleSystem>(std::move(style));
  return object;
}

// A root object that lasts as long as its own particles, and takes any children with it.
Object& MakePassing(Scene& scene, std::string name, ParticleStyle style) {
  Object& root = scene.Create(std::move(name));
  root.Add<ParticleSystem>(std::move(style)).destroyWhenDone = true;
  return root;
}

// One picture that pops up, drifts upward and fades.
ParticleStyle Badge(const TexturePtr& picture, float size, float seconds, float rise) {
  // Equal ends on each range leave nothing to chance, so a badge's life and speed are exactly what
  // the caller asked for. A negative `rise` makes it sink instead.
  return {.texture = picture,
          .burst = 1,
          .spread = 0,
          .speed = {rise, rise},
          .lifetime = {seconds, seconds},
          .size = {size, size},
          .growth = 1.35f,
          .drag = 2.5f,
          .fade = 0.2f};
}

// The rate also decides whether it loops: 0 gives a single burst, anything above it a stream that
// goes on after the burst. At 60 a second and at most 0.7 s each, the stream keeps no more than
// about 42 drops in the air.
ParticleStyle BloodDrops(int burst, float rate) {
  return {.color = kBlood,
          .otherColor = kBloodDark,
          .burst = burst,
          .rate = rate,
          .loop = rate > 0,
          .direction = {0, 0.8f, 1},
          .spread = 50,
          .speed = {1, 2.8f},
          .lifetime = {0.35f, 0.7f},
          .size = {0.03f, 0.09f},
          .growth = 0.5f,
          .acceleration = kGravity,
          .fade = 0};
}

Object& MakeStain(Scene& scene, std::string name, const MeshPtr& shape) {
  // One material serves pools and footprints alike; their colours are painted into the meshes.
  static const MaterialPtr material = Material::Make({.shade = 0.4f, .onSurface = true});
  Object& stain = scene.Create(std::move(name));
  stain.Add<MeshRenderer>(shape, material).castsShadow = false;
  return stain;
}

// A rounded blot; `wobble` is how far, as a share of its radius, the rim strays from a circle.
void DrawBlot(MeshBuilder& mesh, const Vec2& centre, const Vec2& radii, float wobble, int corners) {
  std::vector<Vec2> rim;
  for (int corner = 0; corner < corners; ++corner) {
    // Multiplying by kPi first keeps the division in floats; `corner / corners` by itself would be
    // 0 every time.
    const float angle = 2 * kPi * corner / corners;
    // Whole multiples of the angle make the rim meet itself after a full turn, and the 1 added to
    // the first wave keeps the blot from being mirrored left to right. The two waves together stay
    // within 1.8, so a wobble of 0.08 moves the rim by less than 14.4%, and 0 leaves a plain
    // ellipse.
    const float reach = 1 + wobble * (std::sin(3 * angle + 1) + 0.8f * std::sin(5 * angle));
    rim.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radii * reach);
  }
  mesh.Polygon(rim, kStainLift);
}

}  // namespace

Object& AddBloodSpray(Object& parent, const Vec3& position) {
  return AddParticles(parent, "BloodSpray", position, BloodDrops(36, 0));
}

Object& AddChainsawSpray(Object& parent, const Vec3& position) {
  return AddParticles(parent, "ChainsawSpray", position, BloodDrops(12, 60));
}

Object& AddSparkle(Object& parent, const Vec3& position) {
  // Raised by half the box's height of 1.4 m, so that the box starts at `position`. The rate adds
  // 40 x 0.6 = 24 glints to the burst of 24.
  return AddParticles(parent, "Sparkle", position + kUp * 0.7f,
                      {.texture = Picture("glint"),
                       .color = kLemon,
                       .otherColor = kBlossom,
                       .burst = 24,
                       .rate = 40,
                       .duration = 0.6f,
                       .area = {0.7f, 1.4f, 0.7f},
                       .spread = 50,
                       .speed = {0.3f, 0.9f},
                       .lifetime = {0.6f, 1.1f},
                       .size = {0.1f, 0.24f},
                       .growth = 0.3f,
                       .spin = 120,
                       .flutter = 0.12f});
}

Object& AddGlimmer(Object& parent, const Vec3& position) {
  return AddParticles(parent, "Glimmer", position,
                      {.texture = Picture("glint"),
                       .color = kLemon,
                       .rate = 6,
                       .loop = true,
                       .prewarm = true,
                       .area = {0.8f, 0.2f, 0.8f},
                       .spread = 5,
                       .speed = {0.3f, 0.6f},
                       .lifetime = {1.2f, 1.9f},
                       .size = {0.08f, 0.17f},
                       .growth = 0.4f});
}

Object& AddCherryPetals(Object& parent, const Vec3& position, const Vec3& area) {
  constexpr float kPetalsPerSquareMetre = 0.12f;
  // Goes by the ground area and ignores the height. A box 10 m by 10 m gets 12 petals a second;
  // below about 17 square metres the rate stays at 2, and above 250 it stays at 30, which bounds
  // the petals alive at once to about 210.
  const float rate = glm::clamp(area.x * area.z * kPetalsPerSquareMetre, 2.f, 30.f);
  return AddParticles(parent, "CherryPetals", position,
                      {.texture = Picture("petal"),
                       .color = kBlossom,
                       .otherColor = kBlossomPale,
                       .rate = rate,
                       .loop = true,
                       .prewarm = true,
                       .area = area,
                       .direction = {-0.5f, -1, 0.2f},
                       .speed = {0.5f, 0.8f},
                       .lifetime = {5, 7},
                       .size = {0.06f, 0.1f},
                       .spin = 140,
                       .flutter = 0.22f,
                       .fade = 0.15f});
}

Object& AddDeskHighlight(Object& parent, const Vec3& position) {
  // The ring's fade lies in its vertices' alpha, so the material has to be transparent;
  // double-sided, it also shows the inside of the far wall.
  static const MaterialPtr glow = Material::Make(
      {.lighting = Material::Lighting::kUnlit, .blend = Material::Blend::kTransparent, .doubleSided = true});
  static const MeshPtr ring = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    constexpr float kHeight = 0.5f;
    mesh.Paint(kPink).Lathe(Vec3{0}, {{0.62f, 0.02f}, {0.7f, 0.02f}, {0.7f, kHeight}}, 24);
    // Has to follow the Lathe, since it changes vertices that already exist. Alpha falls from 0.67
    // at the foot, 0.02 m up, to 0 at the top edge.
    for (Vertex& vertex : mesh.Vertices()) vertex.color.a = 0.7f * (1 - vertex.position.y / kHeight);
  });
  constexpr float kMarkerBeat = 1.1f;
  ParticleStyle marker = Badge(Picture("marker", 128), 0.22f, kMarkerBeat, -0.6f);
  // One marker per lifetime: the next appears as the last one ends, and the badge's burst of 1
  // supplies the first at once. Each sinks toward the ring, by no more than 0.6 x 1.1 = 0.66 m.
  marker.rate = 1 / kMarkerBeat;
  marker.loop = true;

  Object& highlight = AddMesh(parent, "DeskHighlight", ring, glow, position).Owner();
  AddGlimmer(highlight, kUp * 0.5f);
  AddParticles(highlight, "Marker", kUp * 1.5f, marker);
  return highlight;
}

Object& MakeBloodPool(Scene& scene) {
  static const MeshPtr shape = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    DrawBlot(mesh.Paint(kBlood), {0, 0}, {0.44f, 0.42f}, 0.08f, 30);
    // The paint stays on the builder until it is changed, so both droplets take the pool's colour.
    // With no wobble they are plain circles beside its rim.
    DrawBlot(mesh, {0.47f, 0.3f}, {0.05f, 0.05f}, 0, 8);
    DrawBlot(mesh, {-0.5f, -0.24f}, {0.035f, 0.035f}, 0, 8);
    DrawBlot(mesh.Paint(Lerp(kBlood, kPink, 0.35f)), {-0.14f, 0.16f}, {0.11f, 0.06f}, 0.05f, 10);
  });
  return MakeStain(scene, "BloodPool", shape);
}

Object& MakeBloodFootprint(Scene& scene) {
  static const MeshPtr shape = MeshBuilder::Lazy([](MeshBuilder& mesh) {
    // The sole reaches from -0.03 to 0.11 and the heel from -0.114 to -0.042, which leaves a gap
    // of about 1 cm between them.
    DrawBlot(mesh.Paint(kBlood), {0, 0.04f}, {0.042f, 0.07f}, 0, 10);
    DrawBlot(mesh, {0, -0.078f}, {0.032f, 0.036f}, 0, 8);
  });
  return MakeStain(scene, "BloodFootprint", shape);
}

Object& MakeWaterSplash(Scene& scene) {
  Object& splash = MakePassing(scene, "WaterSplash",
                               {.texture = Picture("puff"),
                                .color = kFoam,
                                .burst = 9,
                                .area = {1.2f, 0, 1.2f},
                                .spread = 85,
                                .speed = {0.6f, 1.4f},
                                .lifetime = {kSplashSeconds, kSplashSeconds},
                                .size = {0.4f, 0.7f},
                                .growth = 1.6f,
                                .spin = 20,
                                .drag = 2,
                                .fade = 0.7f});
  // The longest-lived drop lasts 1.4 s, inside the root's 2 s; a longer life would be cut off when
  // the root goes. Without drag, one thrown straight up at 6.5 m/s is back at its starting height
  // after 2 x 6.5 / 9 = 1.44 s, so the fastest vanish about where they began.
  AddParticles(splash, "Spray", Vec3{0},
               {.color = kFoam,
                .otherColor = kShallows,
                .burst = 60,
                .area = {0.7f, 0, 0.7f},
                .spread = 24,
                .speed = {2.5f, 6.5f},
                .lifetime = {0.8f, 1.4f},
                .size = {0.1f, 0.3f},
                .growth = 0.4f,
                .acceleration = kGravity});
  return splash;
}

Object& MakeBrokenHeart(Scene& scene) {
  constexpr float kSeconds = 1.8f;
  // The root stands at the feet, so its own particle only keeps the time.
  Object& root = MakePassing(scene, "BrokenHeart", Badge(nullptr, 0, kSeconds, 0));
  // Shares kSeconds with the root's unseen particle: a shorter time there would remove the heart
  // before it had faded.
  AddParticles(root, "Heart", kUp * 1.55f, Badge(Picture("broken-heart", 128), 0.32f, kSeconds, 1));
  return root;
}

Object& MakeRemovalPuff(Scene& scene) {
  return MakePassing(scene, "RemovalPuff",
                     {.texture = Picture("puff"),
                      .otherColor = kBlossomPale,
                      .burst = 9,
                      .area = Vec3{0.5f},
                      .spread = 110,
                      .speed = {1, 2.2f},
                      .lifetime = {0.5f, 0.8f},
                      .size = {0.4f, 0.65f},
                      .growth = 1.5f,
                      .spin = 90,
                      .acceleration = kUp,
                      .drag = 4,
                      .fade = 0.5f});
}

Object& MakeComicBurst(Scene& scene) {
  Object& burst = MakePassing(scene, "ComicBurst",
                              {.texture = Picture("star"),
                               .color = kLemon,
                               .otherColor = kOrange,
                               .burst = 10,
                               .spread = 80,
                               .speed = {2.5f, 5},
                               .lifetime = {0.6f, 0.9f},
                               .size = {0.16f, 0.28f},
                               .growth = 0.6f,
                               .spin = 400,
                               .acceleration = kGravity,
                               .drag = 1});
  // The flash is over in 0.22 s, well before the first star goes at 0.6 s, so the root outlasts
  // it.
  AddParticles(burst, "Flash", kUp * 0.3f, Badge(Picture("burst", 256), 1.1f, 0.22f, 0));
  return burst;
}

// `word` must be from 0 to kComicWordCount - 1, as it indexes the table directly.
Object& MakeComicWord(Scene& scene, int word) {
  return MakePassing(scene, "ComicWord", Badge(Picture(kComicWords[word], 256), 0.85f, 1.1f, 2.8f));
}

}  // namespace content
