/*
 * Dresses a skeleton with face, hair, hats and clothes, and hands back a Character full of
 * pointers to the parts. Build makes the bones before the parts that bind to them; the Wardrobe
 * then decides how many faces, hairs, hats and outfits are added. Sway and draping come last,
 * since they work on finished parts. The short functions after the class make the splashed face
 * and the stained outfit material with the same texture and material calls.
 */
#include "content/characters/Character.h"

#include "content/characters/Choices.h"
#include "content/characters/Drape.h"
#include "content/characters/Skeleton.h"
#include "content/characters/model/Catalogue.h"
#include "content/characters/model/Hair.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {
namespace {

// The face and the holders of hair and hats hang from the root at this point, not from the head
// bone; their meshes follow the head through the bones they are bound to.
constexpr Vec3 kHeadCentre{0, 1.422f, 0.004f};
constexpr float kOutline = 0.0035f;

MaterialPtr StainableMaterial(TexturePtr stains) {
  return Material::Make(
      {.mainTexture = std::move(stains), .mapping = Material::Mapping::kProjected, .outline = kOutline});
}

// The player's rules tell the entries of a list apart by their names.
std::string Numbered(const std::string& name, std::size_t number) { return name + std::to_string(number); }

// Puts one character together.
class Dresser {
 public:
  Dresser(Object& root, const CharacterLook& look, Wardrobe wardrobe) : _look(look), _wardrobe(wardrobe) {
    _character.root = &root;
    // Entry 0 of BloodStains is a null texture, so both start clean. Two separate calls give body
    // and hair a material each, and the hats share the hair's.
    _character.bodyMaterial = StainableMaterial(BloodStains().front());
    _character.hairMaterial = StainableMaterial(BloodStains().front());
  }

  Character Build() {
    Object& root = *_character.root;
    // Made first though filled late: AddFarFigure puts its renderers on child 0 of the root, while
    // the outfits cannot be bound until AddBones has run.
    Object& clothes = root.AddChild("Clothes");
    AddBones(root.AddChild("Armature"));
    AddFace(root);
    AddHairs(root.AddChild("Hairs", kHeadCentre));
    AddHats(root.AddChild("Hats", kHeadCentre));
    Object& spare = root.AddChild("SpareClothes");
    root.AddChild("Shadow").Add<ContactShadow>().follow = _character.hips;

    AddUniforms(clothes.AddChild("Uniform"), spare);
    if (_wardrobe == Wardrobe::kPlayer) AddPlayersOutfits(clothes, spare);
    _character.animator = &root.Add<Animator>();
    AddSway(root, _character.bones);
    if (_satchel) AddSatchelToSway(root, _character.bones, *_satchel);
    // Every outfit and the satchel must exist by now, because Drape works on the renderers it
    // finds; a part added later would get no limbs to keep out of.
    Drape({&clothes, &spare});
    _character.skirt = root.Get<SkirtCloth>();
    return _character;
  }

 private:
  Object* BoneObject(Bone bone) const { return _character.bones[Index(bone)]; }

  void AddBones(Object& armature) {
    _character.bones = BuildSkeleton(armature);
    _character.hips = BoneObject(Bone::kHips);
    _character.spine2 = BoneObject(Bone::kSpine2);
    _character.head = BoneObject(Bone::kHead);
    _character.leftHand = BoneObject(Bone::kLeftHand);
    _character.rightHand = BoneObject(Bone::kRightHand);
    _character.leftFoot = BoneObject(Bone::kLeftFoot);
    _character.rightFoot = BoneObject(Bone::kRightFoot);
  }

  // Her hair and skirts go round her limbs, and her hair round her satchel.
  void Drape(std::initializer_list<Object*> holders) {
    // Null for all but Wardrobe::kPlayer, and KeepHairOut then adds no bag to its list.
    const SkinnedMeshRenderer* satchel = _satchel ? _satchel->Get<SkinnedMeshRenderer>() : nullptr;
    for (const Ref<Object>& hair : _character.hairs) {
      KeepHairOut(*hair->Get<SkinnedMeshRenderer>(), _character.bones, satchel);
    }
    for (const Object* holder : holders) {
      for (SkinnedMeshRenderer* outfit : holder->GetAllInChildren<SkinnedMeshRenderer>()) {
        KeepSkirtOut(*outfit, _character.bones);
      }
    }
  }

  // Takes an object that already exists, so the face can sit directly under the root while hairs
  // and hats sit one level below their holders. A part that is not worn is switched off before it
  // gets its renderer.
  static Object& AddPart(Object& part, MeshPtr mesh, MaterialPtr material, const std::vector<Object*>& bones,
                         bool worn) {
    part.SetActive(worn);
    part.Add<SkinnedMeshRenderer>(std::move(mesh), std::move(material)).Bind(bones);
    return part;
  }

  // Binds the whole skeleton in its own order: KeepSkirtOut finds the skirt by comparing a
  // vertex's bone numbers with Index(SkirtPanel(0)) and its neighbours.
  Object& AddOutfit(Object& parent, std::string name, Outfit outfit, bool worn = false) const {
    return AddPart(parent.AddChild(std::move(name)), catalogue::OutfitMesh(outfit, _look),
                   _character.bodyMaterial, _character.bones, worn);
  }

  // The look's own face comes first, so kOwn stops after one texture and the others go on to four.
  // There is still one mesh and one material, so the list holds textures, not objects.
  void AddFace(Object& root) {
    for (const FaceLook& face : choices::Faces(_look)) {
      _character.faceTextures.push_back(catalogue::FaceTexture(_look.figure, face));
      if (_wardrobe == Wardrobe::kOwn) break;
    }
    _character.faceMaterial = Material::Make({.mainTexture = _character.faceTextures.front(),
                                              .mapping = Material::Mapping::kDecal,
                                              .outline = kOutline,
                                              .shade = 0.35f});
    Object& face = root.AddChild("Face", kHeadCentre);
    AddPart(face, catalogue::FaceMesh(_look), _character.faceMaterial, {_character.head}, true);
    _character.face = face.Get<SkinnedMeshRenderer>();
  }

  void AddHairs(Object& holder) {
    std::vector<Object*> bones;
    for (const Bone bone : kHairBones) bones.push_back(BoneObject(bone));
    std::vector<Ref<Object>>& hairs = _character.hairs;
    for (const HairStyle style : choices::Hairs(_look)) {
      Object& hair = holder.AddChild(Numbered("Hair", hairs.size()));
      // The list is still empty when the first hair is made, so Hair0, the look's own, is the one
      // shown.
      hairs.push_back(
          AddPart(hair, catalogue::HairMesh(style, _look), _character.hairMaterial, bones, hairs.empty()));
      if (_wardrobe == Wardrobe::kOwn) break;
    }
  }

  void AddHats(Object& holder) {
    const auto add = [&](Hat hat) -> Object& {
      Object& object = holder.AddChild(Numbered("Hat", holder.Children().size()));
      // No hat still takes a place: this bare object has no renderer, but it keeps the list in
      // step with choices::kHats, with kBeret at entry 1.
      if (hat == Hat::kNone) return object;
      return AddPart(object, catalogue::HatMesh(hat), _character.hairMaterial, {_character.head},
                     hat == _look.hat);
    };
    if (_wardrobe == Wardrobe::kPlayer) {
      for (const Hat hat : choices::kHats) _character.hats.push_back(add(hat));
    } else if (_look.hat != Hat::kNone) {
      // Worn but not recorded: the hats list stays empty for anyone but the player.
      add(_look.hat);
    }
  }

  void AddUniforms(Object& holder, Object& spare) {
    Object& regular = holder.AddChild("Regular");
    std::vector<Ref<Object>>& uniforms = _character.uniforms;
    // Any other outfit, such as kSuit, becomes a single worn entry and leaves gymKit null.
    if (_look.outfit != Outfit::kSchoolUniform) {
      uniforms.push_back(AddOutfit(regular, "Outfit", _look.outfit, true));
      return;
    }
    // All three are built even for Wardrobe::kOwn, since SetUniform is given the whole list.
    // Uniform0 starts shown, the other two hidden.
    for (const Outfit outfit :
         _look.figure == Figure::kBoy ? choices::kBoysUniforms : choices::kGirlsUniforms) {
      uniforms.push_back(AddOutfit(regular, Numbered("Uniform", uniforms.size()), outfit, uniforms.empty()));
    }
    _character.gymKit = &AddOutfit(spare, "GymKit", Outfit::kGymKit);
  }

  void AddPlayersOutfits(Object& clothes, Object& spare) {
    // Relies on AddUniforms having run: child 0 of the clothes is "Uniform", and its own child 0
    // is "Regular", which holds the uniforms.
    Object& uniform = clothes.Child(0);
    _character.whiteUniform = &uniform.Child(0);
    _character.blackUniform = &AddOutfit(uniform, "BlackUniform", Outfit::kBlackSailor);

    std::vector<Ref<Object>>& outfits = _character.outfits;
    // The holder of the uniforms takes place 0, so the shop's five are named Outfit1 to Outfit5.
    outfits = {uniform};
    for (const Outfit outfit : choices::kShopOutfits) {
      outfits.push_back(AddOutfit(clothes, Numbered("Outfit", outfits.size()), outfit));
    }

    std::vector<Ref<Object>>& locker = _character.lockerOutfits;
    _satchel = &AddPart(spare.AddChild("Satchel"), catalogue::SatchelMesh(), _character.bodyMaterial,
                        _character.bones, true);
    // Two entries and then six outfits make eight, named LockerOutfit2 to LockerOutfit7. Those six
    // lie under SpareClothes, because entry 0 is the clothes holder itself and they must not be
    // inside it.
    locker = {clothes, _satchel};
    for (const Outfit outfit : choices::kLockerOutfits) {
      locker.push_back(AddOutfit(spare, Numbered("LockerOutfit", locker.size()), outfit));
    }
  }

  // Held by reference, so the look must outlive the Dresser; BuildCharacter keeps one only for a
  // single call.
  const CharacterLook& _look;
  Wardrobe _wardrobe;
  Character _character;
  Object* _satchel = nullptr;
};

}  // namespace

Character BuildCharacter(Object& root, const CharacterLook& look, Wardrobe wardrobe) {
  return Dresser{root, look, wardrobe}.Build();
}

// Paints look.face alone, not the further faces of choices::Faces.
std::vector<TexturePtr> BloodyFaces(const CharacterLook& look) {
  return {catalogue::FaceTexture(look.figure, look.face),
          catalogue::FaceTexture(look.figure, look.face, true)};
}

// The last level carries the splashes of all four stained levels, 4 * 7 = 28. One material is
// enough, as AddPart gives a renderer just one.
std::vector<MaterialPtr> BloodiedOutfitMaterials() { return {StainableMaterial(BloodStains().back())}; }

}  // namespace content
