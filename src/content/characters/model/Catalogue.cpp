/*
 * Turns looks into shared meshes and textures, with a separate cache for each kind. Apart from the
 * lone satchel, each is looked up by a key made of the parts of the look that its model reads.
 * Cached calls the maker only for a key that has no entry yet, and the modelling itself is left to
 * MeshBuilder::Lazy.
 */
#include "content/characters/model/Catalogue.h"

#include <map>
#include <tuple>

#include "content/characters/model/Face.h"
#include "content/characters/model/Hair.h"
#include "content/characters/model/Outfits.h"

namespace content::catalogue {
namespace {

auto KeyOf(const Color& color) { return std::tuple{color.r, color.g, color.b}; }

// Every caller's lambda is a type of its own, so each gets its own cache.
template <class Key, class Make>
auto Cached(const Key& key, Make make) {
  static std::map<Key, decltype(make())> cache;
  auto& entry = cache[key];
  if (!entry) entry = make();
  return entry;
}

template <class Key, class Model>
MeshPtr CachedMesh(const Key& key, Model model) {
  // The model may run after the caller's look is gone, so callers capture by value. This lambda
  // can use references because Cached calls it before returning.
  return Cached(key, [&] { return MeshBuilder::Lazy(model); });
}

// Heads, with their hair and hats, are drawn larger than life, so that faces read from across a room.
template <class Key, class Model>
MeshPtr CachedHeadMesh(const Key& key, Model model) {
  constexpr Vec3 kHeadScale{1.13f};
  return CachedMesh(key, [=](MeshBuilder& mesh) {
    // ModelFace gets its blend shapes by comparing its vertices with those of unscaled builders,
    // so it has to work at life size; the scale goes on as the result is appended.
    MeshBuilder lifeSize;
    model(lifeSize);
    const auto enlarged = mesh.At(Vec3{0}, kNoRotation, kHeadScale);
    mesh.Append(lifeSize.BuildData());
  });
}

}  // namespace

MeshPtr OutfitMesh(Outfit outfit, const CharacterLook& look) {
  return CachedMesh(std::tuple{outfit, look.figure, KeyOf(look.skin)},
                    [=](MeshBuilder& mesh) { ModelOutfit(mesh, outfit, look.figure, look.skin); });
}

MeshPtr SatchelMesh() {
  static const MeshPtr mesh = MeshBuilder::Lazy(ModelSatchel);
  return mesh;
}

MeshPtr FaceMesh(const CharacterLook& look) {
  // Whatever ModelFace reads must be in the key, or the first face made would serve people who
  // look different. Iris colour and freckles belong to the texture's key instead.
  return CachedHeadMesh(std::tuple{look.figure, look.face.eyes, look.face.glasses, KeyOf(look.skin),
                                   KeyOf(look.hairColor), KeyOf(look.accent)},
                        [=](MeshBuilder& mesh) { ModelFace(mesh, look); });
}

MeshPtr HairMesh(HairStyle style, const CharacterLook& look) {
  return CachedHeadMesh(std::tuple{style, KeyOf(look.hairColor), KeyOf(look.accent)},
                        [=](MeshBuilder& mesh) { ModelHair(mesh, style, look.hairColor, look.accent); });
}

MeshPtr HatMesh(Hat hat) {
  return CachedHeadMesh(hat, [=](MeshBuilder& mesh) { ModelHat(mesh, hat); });
}

TexturePtr FaceTexture(Figure figure, const FaceLook& look, bool bloody) {
  return Cached(std::tuple{figure, look.eyes, KeyOf(look.iris), look.freckles, bloody},
                [&] { return PaintFace(figure, look, bloody); });
}

}  // namespace content::catalogue
