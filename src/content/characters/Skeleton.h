// The one humanoid skeleton that everybody shares, so that any clip plays on anyone.
//
// At rest she stands 1.56 m tall with her feet at the origin, faces +z, and holds her arms 15 degrees out
// from her sides, palms to her thighs and thumbs forward. Every rest rotation is the identity. Her chin is at
// 1.29 m, and her soles run from 0.05 m behind the ankle to 0.14 m before it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/Content.h"

namespace content {

// Parents come before their children. A bone sits at the joint where it begins.
enum class Bone {
  kHips,
  kSpine,
  kSpine2,
  kNeck,
  kHead,
  kLeftArm,
  kLeftForeArm,
  kLeftHand,
  kLeftFingers,
  kRightArm,
  kRightForeArm,
  kRightHand,
  kRightFingers,
  kLeftUpLeg,
  kLeftLeg,
  kLeftFoot,
  kRightUpLeg,
  kRightLeg,
  kRightFoot,
  // No clip moves the rest. Each half of a skirt hangs from its thigh, so it keeps clear of the leg in every
  // pose, and the cloth adds only the sway.
  kLeftSkirt,
  kRightSkirt,
  // For hair that hangs down the back, and for tails at the sides.
  kHairBack,
  kHairBackTip,
  kHairLeft,
  kHairRight,
  // The far joints of the fingers, which bend as far as the knuckles do, so that a closing hand curls.
  kLeftFingerTips,
  kRightFingerTips,
};

constexpr int Index(Bone bone) { return static_cast<int>(bone); }

inline constexpr int kPosedBoneCount = Index(Bone::kRightFoot) + 1;
inline constexpr int kBoneCount = Index(Bone::kRightFingerTips) + 1;
inline constexpr float kBodyHeight = 1.56f;

struct BoneSpec {
  std::string_view name;
  // The hips name themselves.
  Bone parent;
  // At rest, from the point between the feet.
  Vec3 position;
};

inline constexpr std::array<BoneSpec, kBoneCount> kSkeleton{{
    {"Hips", Bone::kHips, {0, 0.84f, 0}},
    {"Spine", Bone::kHips, {0, 0.94f, 0}},
    {"Spine2", Bone::kSpine, {0, 1.08f, 0}},
    {"Neck", Bone::kSpine2, {0, 1.24f, 0}},
    {"Head", Bone::kNeck, {0, 1.31f, 0}},
    {"LeftArm", Bone::kSpine2, {-0.14f, 1.2f, 0}},
    {"LeftForeArm", Bone::kLeftArm, {-0.202f, 0.968f, 0}},
    {"LeftHand", Bone::kLeftForeArm, {-0.259f, 0.755f, 0}},
    {"LeftFingers", Bone::kLeftHand, {-0.277f, 0.688f, 0}},
    {"RightArm", Bone::kSpine2, {0.14f, 1.2f, 0}},
    {"RightForeArm", Bone::kRightArm, {0.202f, 0.968f, 0}},
    {"RightHand", Bone::kRightForeArm, {0.259f, 0.755f, 0}},
    {"RightFingers", Bone::kRightHand, {0.277f, 0.688f, 0}},
    {"LeftUpLeg", Bone::kHips, {-0.075f, 0.8f, 0}},
    {"LeftLeg", Bone::kLeftUpLeg, {-0.075f, 0.44f, 0}},
    {"LeftFoot", Bone::kLeftLeg, {-0.075f, 0.075f, 0}},
    {"RightUpLeg", Bone::kHips, {0.075f, 0.8f, 0}},
    {"RightLeg", Bone::kRightUpLeg, {0.075f, 0.44f, 0}},
    {"RightFoot", Bone::kRightLeg, {0.075f, 0.075f, 0}},
    {"LeftSkirt", Bone::kLeftUpLeg, {-0.075f, 0.8f, 0}},
    {"RightSkirt", Bone::kRightUpLeg, {0.075f, 0.8f, 0}},
    {"HairBack", Bone::kHead, {0, 1.42f, -0.11f}},
    {"HairBackTip", Bone::kHairBack, {0, 1.2f, -0.14f}},
    {"HairLeft", Bone::kHead, {-0.13f, 1.46f, -0.03f}},
    {"HairRight", Bone::kHead, {0.13f, 1.46f, -0.03f}},
    {"LeftFingerTips", Bone::kLeftFingers, {-0.2813f, 0.672f, 0}},
    {"RightFingerTips", Bone::kRightFingers, {0.2813f, 0.672f, 0}},
}};

constexpr std::string_view BoneName(Bone bone) { return kSkeleton[Index(bone)].name; }
constexpr Bone ParentOf(Bone bone) { return kSkeleton[Index(bone)].parent; }
constexpr Vec3 RestPosition(Bone bone) { return kSkeleton[Index(bone)].position; }
// From the parent's joint; for the hips, from the feet.
Vec3 RestOffset(Bone bone);

// Builds the bones at rest, the hips as the next child of `parent`, and returns them in Bone's order.
std::vector<Object*> BuildSkeleton(Object& parent);
// Gives `root` the SpringBones that swing the hair bones, the SkirtCloth that sways the skirt bones and the
// JointCurl that bends the fingertips with the fingers.
void AddSway(Object& root, const std::vector<Object*>& bones);

}  // namespace content
