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
  // No clip moves the rest. A skirt hangs from the hips in twelve panels, from the front round to her right;
  // the cloth lays each over the legs that would pass through it, and sways it.
  kSkirt0,
  kSkirt1,
  kSkirt2,
  kSkirt3,
  kSkirt4,
  kSkirt5,
  kSkirt6,
  kSkirt7,
  kSkirt8,
  kSkirt9,
  kSkirt10,
  kSkirt11,
  kSkirtHem0,
  kSkirtHem1,
  kSkirtHem2,
  kSkirtHem3,
  kSkirtHem4,
  kSkirtHem5,
  kSkirtHem6,
  kSkirtHem7,
  kSkirtHem8,
  kSkirtHem9,
  kSkirtHem10,
  kSkirtHem11,
  // For hair that hangs down the back, and for tails at the sides.
  kHairBack,
  kHairBackTip,
  kHairLeft,
  kHairRight,
  // The far joints of the fingers, which bend as far as the knuckles do, so that a closing hand curls.
  kLeftFingerTips,
  kRightFingerTips,
  // For the two halves of hair that falls loose down the back.
  kHairBackLeft,
  kHairBackRight,
};

constexpr int Index(Bone bone) { return static_cast<int>(bone); }

inline constexpr int kPosedBoneCount = Index(Bone::kRightFoot) + 1;
inline constexpr int kBoneCount = Index(Bone::kHairBackRight) + 1;
inline constexpr float kBodyHeight = 1.56f;

// Where the panels of a skirt hang from, and their bearings: degrees from the front toward her right.
inline constexpr float kSkirtTopY = 0.87f, kSkirtBendY = 0.57f, kSkirtHemY = 0.445f;
inline constexpr int kSkirtPanels = 12;
constexpr Bone SkirtPanel(int panel) { return static_cast<Bone>(Index(Bone::kSkirt0) + panel); }
// The part of that panel below the bend.
constexpr Bone SkirtHem(int panel) { return static_cast<Bone>(Index(Bone::kSkirtHem0) + panel); }
constexpr float SkirtBearing(int panel) { return 15.0f + 30.0f * static_cast<float>(panel); }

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
    {"Skirt0", Bone::kHips, {0.034f, kSkirtTopY, 0.081f}},
    {"Skirt1", Bone::kHips, {0.095f, kSkirtTopY, 0.061f}},
    {"Skirt2", Bone::kHips, {0.125f, kSkirtTopY, 0.020f}},
    {"Skirt3", Bone::kHips, {0.125f, kSkirtTopY, -0.024f}},
    {"Skirt4", Bone::kHips, {0.095f, kSkirtTopY, -0.065f}},
    {"Skirt5", Bone::kHips, {0.034f, kSkirtTopY, -0.085f}},
    {"Skirt6", Bone::kHips, {-0.034f, kSkirtTopY, -0.085f}},
    {"Skirt7", Bone::kHips, {-0.095f, kSkirtTopY, -0.065f}},
    {"Skirt8", Bone::kHips, {-0.125f, kSkirtTopY, -0.024f}},
    {"Skirt9", Bone::kHips, {-0.125f, kSkirtTopY, 0.020f}},
    {"Skirt10", Bone::kHips, {-0.095f, kSkirtTopY, 0.061f}},
    {"Skirt11", Bone::kHips, {-0.034f, kSkirtTopY, 0.081f}},
    {"SkirtHem0", Bone::kSkirt0, {0.048f, kSkirtBendY, 0.118f}},
    {"SkirtHem1", Bone::kSkirt1, {0.136f, kSkirtBendY, 0.089f}},
    {"SkirtHem2", Bone::kSkirt2, {0.180f, kSkirtBendY, 0.030f}},
    {"SkirtHem3", Bone::kSkirt3, {0.180f, kSkirtBendY, -0.035f}},
    {"SkirtHem4", Bone::kSkirt4, {0.136f, kSkirtBendY, -0.094f}},
    {"SkirtHem5", Bone::kSkirt5, {0.048f, kSkirtBendY, -0.124f}},
    {"SkirtHem6", Bone::kSkirt6, {-0.048f, kSkirtBendY, -0.124f}},
    {"SkirtHem7", Bone::kSkirt7, {-0.136f, kSkirtBendY, -0.094f}},
    {"SkirtHem8", Bone::kSkirt8, {-0.180f, kSkirtBendY, -0.035f}},
    {"SkirtHem9", Bone::kSkirt9, {-0.180f, kSkirtBendY, 0.030f}},
    {"SkirtHem10", Bone::kSkirt10, {-0.136f, kSkirtBendY, 0.089f}},
    {"SkirtHem11", Bone::kSkirt11, {-0.048f, kSkirtBendY, 0.118f}},
    {"HairBack", Bone::kHead, {0, 1.42f, -0.11f}},
    {"HairBackTip", Bone::kHairBack, {0, 1.2f, -0.14f}},
    {"HairLeft", Bone::kHead, {-0.158f, 1.388f, -0.075f}},
    {"HairRight", Bone::kHead, {0.158f, 1.388f, -0.075f}},
    {"LeftFingerTips", Bone::kLeftFingers, {-0.2813f, 0.672f, 0}},
    {"RightFingerTips", Bone::kRightFingers, {0.2813f, 0.672f, 0}},
    {"HairBackLeft", Bone::kHead, {-0.07f, 1.42f, -0.115f}},
    {"HairBackRight", Bone::kHead, {0.07f, 1.42f, -0.115f}},
}};

constexpr std::string_view BoneName(Bone bone) { return kSkeleton[Index(bone)].name; }
constexpr Bone ParentOf(Bone bone) { return kSkeleton[Index(bone)].parent; }
constexpr Vec3 RestPosition(Bone bone) { return kSkeleton[Index(bone)].position; }
// From the parent's joint; for the hips, from the feet.
Vec3 RestOffset(Bone bone);

// Builds the bones at rest, the hips as the next child of `parent`, and returns them in Bone's order.
std::vector<Object*> BuildSkeleton(Object& parent);
// Gives `root` the SpringBones that swing the hair bones and the SkirtCloth that sways the skirt bones, each
// kept out of the body, and the JointCurl that bends the fingertips with the fingers.
void AddSway(Object& root, const std::vector<Object*>& bones);
// After AddSway: the hair keeps out of the satchel too, while it is worn.
void AddSatchelToSway(Object& root, const std::vector<Object*>& bones, Object& satchel);

}  // namespace content
