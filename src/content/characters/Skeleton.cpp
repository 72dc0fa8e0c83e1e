#include "content/characters/Skeleton.h"

#include <functional>

#include "content/characters/model/Sculpt.h"
#include "content/characters/model/Tailor.h"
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

namespace {

// Metres: how far the outside of a lock lies from its bone, and that of the cloth from its panel.
constexpr float kLockThickness = 0.06f, kClothThickness = 0.008f;
// Cloth that a leg pushes goes over it the way the leg swings, forward or back, more than out to the side, so
// that neighbouring panels stay together over a knee rather than parting round it.
constexpr Vec3 kOverTheLegs{0.1f, 0, 1};
// Degrees from hanging down: the panels rise no higher than over a knee drawn up to the hips, and below their
// bends they fall from it.
constexpr float kPanelHighest = 80, kHemHighest = 70;
// Tails and braids at the sides hang down behind the shoulders, anywhere from close to the neck to over the
// shoulders: as wide as that. The tip is the right one's.
constexpr Vec3 kSideTailTip{0.012f, -0.39f, -0.068f};
constexpr float kSideTailThickness = 0.065f;
// How far out to the side, against back, a pushed side tail goes; and the most degrees from hanging down that
// it may rise, just past level, where it lies along the floor under a body that lies there.
constexpr float kSideTailsOut = 0.4f;
constexpr float kSideTailHighest = 95;
constexpr Vec3 kLooseHairTip{0, -0.4f, -0.03f};

SpringCollider Rod(const std::vector<Object*>& bones, Bone bone, const Vec3& from, const Vec3& to,
                   float radius) {
  return {.bone = bones[Index(bone)], .from = from, .to = to, .radius = radius};
}

// Along a limb from its joint to the next, as thick as the limb.
SpringCollider Limb(const std::vector<Object*>& bones, Bone bone, Bone next, float radius) {
  return Rod(bones, bone, Vec3{0}, RestOffset(next), radius);
}

// The trunk, the neck, the shoulders and the head, which hair that swings must keep out of.
std::vector<SpringCollider> BodyForHair(const std::vector<Object*>& bones) {
  return {Rod(bones, Bone::kHips, {-0.05f, 0, -0.005f}, {0.05f, 0, -0.005f}, 0.085f),
          Rod(bones, Bone::kSpine, {-0.035f, 0.06f, 0}, {0.035f, 0.06f, 0}, 0.075f),
          Rod(bones, Bone::kSpine2, {-0.05f, 0.08f, -0.005f}, {0.05f, 0.08f, -0.005f}, 0.08f),
          Rod(bones, Bone::kNeck, {0, -0.02f, -0.005f}, {0, 0.07f, -0.005f}, 0.035f),
          Rod(bones, Bone::kHead, {0, 0.125f, 0}, {0, 0.125f, 0}, 0.135f),
          Limb(bones, Bone::kLeftArm, Bone::kLeftForeArm, 0.045f),
          Limb(bones, Bone::kRightArm, Bone::kRightForeArm, 0.045f),
          Limb(bones, Bone::kLeftForeArm, Bone::kLeftHand, 0.035f),
          Limb(bones, Bone::kRightForeArm, Bone::kRightHand, 0.035f)};
}

// The hips and the legs, which the skirt is laid over and pushed out by.
std::vector<SpringCollider> LimbsForSkirt(const std::vector<Object*>& bones) {
  return {Rod(bones, Bone::kHips, {-0.04f, -0.06f, -0.005f}, {0.04f, -0.06f, -0.005f}, 0.074f),
          Limb(bones, Bone::kLeftUpLeg, Bone::kLeftLeg, 0.07f),
          Limb(bones, Bone::kRightUpLeg, Bone::kRightLeg, 0.07f),
          Limb(bones, Bone::kLeftLeg, Bone::kLeftFoot, 0.045f),
          Limb(bones, Bone::kRightLeg, Bone::kRightFoot, 0.045f)};
}

}  // namespace

void AddSway(Object& root, const std::vector<Object*>& bones) {
  auto& hair = root.Add<SpringBones>();
  for (const Bone bone : {Bone::kHairBack, Bone::kHairBackTip, Bone::kHairLeft, Bone::kHairRight}) {
    hair.strands.push_back(
        {.bone = bones[Index(bone)], .tip = {0, -0.24f, 0}, .maxDegrees = 24, .thickness = kLockThickness});
  }
  // Hair that swings forward would pass through her back; pushed, it goes back, and side tails back behind
  // the shoulder that pushes them, and never higher than level: they fall rather than fly.
  hair.strands[0].blocked = hair.strands[1].blocked = kForward;
  hair.strands[0].outward = hair.strands[1].outward = -kForward;
  for (Spring& side : {std::ref(hair.strands[2]), std::ref(hair.strands[3])}) {
    const float x = side.bone->LocalPosition().x < 0 ? -1.0f : 1.0f;
    side.tip = kSideTailTip * Vec3{x, 1, 1};
    side.outward = Normalized(kRight * x * kSideTailsOut - kForward);
    side.highestDegrees = kSideTailHighest;
    // Toward her face it would swing into her head.
    side.blocked = -kRight * x;
    side.thickness = kSideTailThickness;
  }
  // Loose hair down each half of the back, as long as the longest that is cut, is pushed back and out.
  for (const Bone bone : {Bone::kHairBackLeft, Bone::kHairBackRight}) {
    const float x = RestPosition(bone).x < 0 ? -1.0f : 1.0f;
    hair.strands.push_back({.bone = bones[Index(bone)],
                            .tip = kLooseHairTip,
                            .maxDegrees = 24,
                            .blocked = kForward,
                            .thickness = kLockThickness,
                            .outward = Normalized(Vec3{x, 0, -1.5f})});
  }
  hair.colliders = BodyForHair(bones);

  auto& skirt = root.Add<SkirtCloth>();
  // The panels, then the parts below their bends, which hang more freely.
  for (const bool hem : {false, true}) {
    for (int panel = 0; panel < kSkirtPanels; ++panel) {
      const Bone bone = hem ? SkirtHem(panel) : SkirtPanel(panel);
      const float bearing = SkirtBearing(panel);
      const Vec3 end = hem ? SkirtPoint(bearing, kSkirtHemY) : RestPosition(SkirtHem(panel));
      skirt.panels.push_back({.bone = bones[Index(bone)],
                              .tip = end - RestPosition(bone),
                              .stiffness = hem ? 160.0f : 260.0f,
                              .gravity = hem ? 0.8f : 0.5f,
                              .maxDegrees = hem ? 12.0f : 6.0f,
                              .thickness = kClothThickness,
                              .outward = Normalized(Bearing(bearing) * kOverTheLegs),
                              .highestDegrees = hem ? kHemHighest : kPanelHighest});
    }
  }
  skirt.colliders = LimbsForSkirt(bones);

  auto& fingers = root.Add<JointCurl>();
  fingers.links = {
      {bones[Index(Bone::kLeftFingers)], bones[Index(Bone::kLeftFingerTips)], kFingerTipsShare},
      {bones[Index(Bone::kRightFingers)], bones[Index(Bone::kRightFingerTips)], kFingerTipsShare}};
}

void AddSatchelToSway(Object& root, const std::vector<Object*>& bones, Object& satchel) {
  auto& hair = *root.Get<SpringBones>();
  for (const float y : {0.135f, 0.055f}) {
    SpringCollider bag = Rod(bones, Bone::kSpine, {-0.05f, y, -0.115f}, {0.05f, y, -0.115f}, 0.045f);
    bag.wornWith = &satchel;
    hair.colliders.push_back(bag);
  }
}

}  // namespace content
