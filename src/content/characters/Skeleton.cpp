#include "content/characters/Skeleton.h"

#include "engine/animation/JointCurl.h"
#include "engine/animation/SkirtCloth.h"
#include "engine/animation/SpringBones.h"

namespace content {
namespace {

// How far the fingertips bend for each degree at the knuckles: a closed hand wraps a handle, with room
// inside for it, and the tips stop short of the palm.
constexpr float kFingerTipsShare = 0.6f;

}  // namespace

Vec3 RestOffset(Bone bone) {
  return bone == Bone::kHips ? RestPosition(bone) : RestPosition(bone) - RestPosition(ParentOf(bone));
}

std::vector<Object*> BuildSkeleton(Object& parent) {
  std::vector<Object*> bones;
  for (int index = 0; index < kBoneCount; ++index) {
    const auto bone = static_cast<Bone>(index);
    Object& holder = bone == Bone::kHips ? parent : *bones[Index(ParentOf(bone))];
    bones.push_back(&holder.AddChild(std::string{BoneName(bone)}, RestOffset(bone)));
  }
  return bones;
}

void AddSway(Object& root, const std::vector<Object*>& bones) {
  auto& hair = root.Add<SpringBones>();
  for (const Bone bone : {Bone::kHairBack, Bone::kHairBackTip, Bone::kHairLeft, Bone::kHairRight}) {
    hair.strands.push_back({.bone = bones[Index(bone)], .tip = {0, -0.24f, 0}, .maxDegrees = 24});
  }
  // Hair that swings forward would pass through her back.
  hair.strands[0].blocked = hair.strands[1].blocked = kForward;

  auto& skirt = root.Add<SkirtCloth>();
  for (const Bone bone : {Bone::kLeftSkirt, Bone::kRightSkirt}) {
    skirt.panels.push_back(
        {.bone = bones[Index(bone)], .tip = {0, -0.36f, 0}, .stiffness = 260, .gravity = 0, .maxDegrees = 4});
  }

  auto& fingers = root.Add<JointCurl>();
  fingers.links = {
      {bones[Index(Bone::kLeftFingers)], bones[Index(Bone::kLeftFingerTips)], kFingerTipsShare},
      {bones[Index(Bone::kRightFingers)], bones[Index(Bone::kRightFingerTips)], kFingerTipsShare}};
}

}  // namespace content
