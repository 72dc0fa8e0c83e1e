#include "content/characters/Drape.h"

#include <tuple>

#include "content/characters/Skeleton.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {
namespace {

// Metres from the bone to the outside of the sleeve: the upper arm at the shoulder, the forearm at the cuff.
constexpr float kArm = 0.045f, kForearm = 0.036f;
// From the bone to the outside of the leg: the thigh, and the shin in its sock.
constexpr float kThigh = 0.05f, kShin = 0.047f;
// The satchel's bag lies behind her back, apart from its straps.
constexpr float kBehindHerBack = -0.08f;
// Below this the skirt's lining runs along its hem and is drawn with it.
constexpr float kLiningHemY = 0.5f;

KeepOut Along(const std::vector<Object*>& bones, Bone bone, Bone next, float radius) {
  return {.bone = bones[Index(bone)], .to = RestOffset(next), .radius = radius};
}

std::vector<KeepOut> Forearms(const std::vector<Object*>& bones) {
  return {Along(bones, Bone::kLeftForeArm, Bone::kLeftHand, kForearm),
          Along(bones, Bone::kRightForeArm, Bone::kRightHand, kForearm)};
}

// The bag of the satchel, as modelled: the part that moves as its last vertex does, behind her back.
KeepOut Bag(const SkinnedMeshRenderer& satchel) {
  const auto& vertices = satchel.mesh->Data().vertices;
  const Skin& skin = vertices.back().skin;
  KeepOut bag{.carrier = &satchel, .skin = skin};
  for (const Vertex& vertex : vertices) {
    if (vertex.position.z < kBehindHerBack && vertex.skin.bones == skin.bones &&
        vertex.skin.weights == skin.weights)
      bag.box.Include(vertex.position);
  }
  return bag;
}

bool OnSkirt(const Skin& skin) {
  for (int slot = 0; slot < 4; ++slot) {
    const int bone = skin.bones[slot];
    if (skin.weights[slot] > 0 && bone >= Index(SkirtPanel(0)) && bone <= Index(SkirtHem(kSkirtPanels - 1)))
      return true;
  }
  return false;
}

}  // namespace

void KeepHairOut(SkinnedMeshRenderer& hair, const std::vector<Object*>& bones,
                 const SkinnedMeshRenderer* satchel) {
  // Even what moves with her head alone gives way: a tail tied out at the side meets a hand raised by her
  // face.
  hair.isLoose = [](const Vertex& /*vertex*/) { return true; };
  hair.keepOutOf = Forearms(bones);
  hair.keepOutOf.push_back(Along(bones, Bone::kLeftArm, Bone::kLeftForeArm, kArm));
  hair.keepOutOf.push_back(Along(bones, Bone::kRightArm, Bone::kRightForeArm, kArm));
  if (satchel) hair.keepOutOf.push_back(Bag(*satchel));
}

void KeepSkirtOut(SkinnedMeshRenderer& outfit, const std::vector<Object*>& bones) {
  // The lining inside, which meets the legs, moves with them and is left where it is, but for its hem.
  outfit.isLoose = [](const Vertex& vertex) {
    return OnSkirt(vertex.skin) && (vertex.outline > 0 || vertex.position.y < kLiningHemY);
  };
  outfit.keepOutOf = Forearms(bones);
  for (const auto& [thigh, shin, foot] : {std::tuple{Bone::kLeftUpLeg, Bone::kLeftLeg, Bone::kLeftFoot},
                                          std::tuple{Bone::kRightUpLeg, Bone::kRightLeg, Bone::kRightFoot}}) {
    outfit.keepOutOf.push_back(Along(bones, thigh, shin, kThigh));
    outfit.keepOutOf.push_back(Along(bones, shin, foot, kShin));
  }
}

}  // namespace content
