// Builds a person: skeleton, animator, face, hair and clothes.
#pragma once

#include <vector>

#include "content/Content.h"
#include "content/characters/CharacterLook.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class SkirtCloth;
}  // namespace engine

namespace content {

// How much there is to change into. Whatever is not worn costs nothing until it is first shown.
enum class Wardrobe {
  // The look as it is, with one hair.
  kOwn,
  // Every hair and face of the figure, for the custom mode.
  kEditable,
  // As kEditable, with the shop's outfits and hats and the lockers' outfits.
  kPlayer,
};

// The parts of a built character, for scene builders. The pointers last as long as the root does.
struct Character {
  Object* root = nullptr;
  // In the skeleton's order.
  std::vector<Object*> bones;
  Object* hips = nullptr;
  Object* spine2 = nullptr;
  Object* head = nullptr;
  Object* leftHand = nullptr;
  Object* rightHand = nullptr;
  Object* leftFoot = nullptr;
  Object* rightFoot = nullptr;

  // On the root, with no controller yet.
  Animator* animator = nullptr;
  // Every character has one, in trousers too.
  SkirtCloth* skirt = nullptr;
  // Takes the FaceShape blend shapes.
  SkinnedMeshRenderer* face = nullptr;

  // This character's own: a change shows on no one else. All her outfits share the body's.
  MaterialPtr bodyMaterial;
  MaterialPtr faceMaterial;
  MaterialPtr hairMaterial;

  // Each outfit, hair and hat is one object with a SkinnedMeshRenderer; entry 0 of a list is shown.
  // The three school uniforms, or the one outfit of someone who is not at school.
  std::vector<Ref<Object>> uniforms;
  // Hidden. Only for those in school uniform.
  Object* gymKit = nullptr;
  // Entry 0 is the look's own.
  std::vector<Ref<Object>> hairs;
  std::vector<TexturePtr> faceTextures;

  // The rest is filled for Wardrobe::kPlayer only.
  // The shop's lists. Outfit 0 holds the uniforms, and hat 0 is no hat.
  std::vector<Ref<Object>> outfits;
  std::vector<Ref<Object>> hats;
  // The outfit locker's eight: all of `outfits`, her satchel, five to earn, and the stand-in.
  std::vector<Ref<Object>> lockerOutfits;
  // What the uniform locker swaps: the holder of `uniforms`, and the hidden black one.
  Object* whiteUniform = nullptr;
  Object* blackUniform = nullptr;
};

// `root` has its pivot at the feet, faces +z and has no children yet. It gets exactly seven, so the next two
// that are added are children 7 and 8. The hips are child 0 of child 1, and the face is child 2.
Character BuildCharacter(Object& root, const CharacterLook& look, Wardrobe wardrobe = Wardrobe::kOwn);

// Main textures for the body's and the hair's materials, by blood level; entry 0 is clean.
const std::vector<TexturePtr>& BloodStains();
// The face's main texture, clean and splashed.
std::vector<TexturePtr> BloodyFaces(const CharacterLook& look);
// To replace the materials of an outfit's renderer.
std::vector<MaterialPtr> BloodiedOutfitMaterials();

}  // namespace content
