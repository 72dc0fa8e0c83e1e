#include "content/characters/Ragdoll.h"

#include "content/characters/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Tags.h"

namespace content {
namespace {

struct Limb {
  Bone bone;
  // The same limb on her left, for those that come in pairs.
  Bone mirror;
  float massShare;
  // From the bone's joint: the centre of a box, or the far end of a capsule.
  Vec3 reach;
  // A box's size, or a capsule's radius in x alone.
  Vec3 size;
  Vec3 lowLimit;
  Vec3 highLimit;
  // Newton metres for each kilogram of the whole figure.
  float stiffness;
};

// Hands and forearms are heavier than life, so that a pull on them moves the rest. Thighs stay close together
// and never rise far, which keeps a fallen figure tidy and her skirt in place.
// clang-format off
constexpr Limb kLimbs[] = {
    {Bone::kHips,         Bone::kHips,        0.22f, {0, 0.02f, 0},         {0.26f, 0.2f, 0.19f},  {},                {},             0},
    {Bone::kSpine2,       Bone::kSpine2,      0.22f, {0, 0.04f, 0},         {0.26f, 0.26f, 0.18f}, {-12, -20, -12},   {30, 20, 12},   0.06f},
    {Bone::kHead,         Bone::kHead,        0.08f, {0, 0.22f, 0},         {0.115f, 0, 0},        {-25, -50, -20},   {30, 50, 20},   0.012f},
    {Bone::kRightArm,     Bone::kLeftArm,     0.04f, {0.062f, -0.232f, 0},  {0.04f, 0, 0},         {-170, -45, -25},  {30, 45, 70},   0.006f},
    {Bone::kRightForeArm, Bone::kLeftForeArm, 0.035f, {0.057f, -0.213f, 0}, {0.035f, 0, 0},        {-100, -15, -3},   {0, 15, 3},     0.004f},
    {Bone::kRightHand,    Bone::kLeftHand,    0.035f, {0.015f, -0.06f, 0},  {0.05f, 0.12f, 0.08f}, {-25, -25, -30},   {25, 25, 30},   0.004f},
    {Bone::kRightUpLeg,   Bone::kLeftUpLeg,   0.08f, {0, -0.36f, 0},        {0.07f, 0, 0},         {-45, -12, -4},    {10, 12, 8},    0.03f},
    {Bone::kRightLeg,     Bone::kLeftLeg,     0.05f, {0, -0.43f, 0},        {0.055f, 0, 0},        {0, -3, -2},       {70, 3, 2},     0.012f},
};
// clang-format on

bool IsBox(const Limb& limb) { return limb.size.y > 0; }

Collider& AddShape(Object& bone, const Limb& limb) {
  if (IsBox(limb)) return bone.Add<BoxCollider>(limb.size, limb.reach);
  auto& capsule = bone.Add<CapsuleCollider>(limb.size.x, glm::length(limb.reach), limb.reach / 2.0f);
  capsule.axis = Normalized(limb.reach);
  return capsule;
}

void AddLimb(Ragdoll& ragdoll, const Limb& limb, float kilograms) {
  Object& bone = *ragdoll.Owner().FindBelow(BoneName(limb.bone));
  Rigidbody* above = bone.GetInParents<Rigidbody>();
  bone.SetLayer(above ? game::layer::kCharacter : game::layer::kInteract);
  auto& body = bone.Add<Rigidbody>(kilograms * limb.massShare);
  body.friction = 0.6f;
  body.angularDamping = 0.8f;
  AddShape(bone, limb).SetEnabled(false);
  ragdoll.AddLimb(body);
  if (!above) return;

  auto& joint = bone.Add<CharacterJoint>();
  joint.connectedBody = above;
  joint.lowLimit = limb.lowLimit;
  joint.highLimit = limb.highLimit;
  joint.stiffness = limb.stiffness * kilograms;
}

Limb Mirrored(const Limb& right) {
  Limb left = right;
  left.bone = right.mirror;
  left.reach.x = -right.reach.x;
  left.lowLimit = {right.lowLimit.x, -right.highLimit.y, -right.highLimit.z};
  left.highLimit = {right.highLimit.x, -right.lowLimit.y, -right.lowLimit.z};
  return left;
}

// Every limb, the left ones after their right.
std::vector<Limb> AllLimbs() {
  std::vector<Limb> limbs;
  for (const Limb& limb : kLimbs) {
    limbs.push_back(limb);
    if (limb.mirror != limb.bone) limbs.push_back(Mirrored(limb));
  }
  return limbs;
}

// The shape that the limb's collider takes on a bone that stands there.
Convex ShapeAt(const Limb& limb, const Transform& bone) {
  if (IsBox(limb)) return Convex::Box(bone.Apply(limb.reach), bone.rotation, limb.size / 2.0f);
  const float radius = limb.size.x;
  const float length = glm::length(limb.reach);
  return Convex::Capsule(bone.Apply(limb.reach / 2.0f),
                         bone.rotation * FromToRotation(kUp, Normalized(limb.reach)),
                         std::max(length / 2 - radius, 0.0f), radius);
}

}  // namespace

Ragdoll& AddRagdoll(Object& root, float kilograms) {
  auto& ragdoll = root.Add<Ragdoll>();
  ragdoll.posers = {root.Get<Animator>(), root.Get<ClipPlayer>()};
  for (const Limb& limb : AllLimbs()) AddLimb(ragdoll, limb, kilograms);
  return ragdoll;
}

std::vector<LimbShape> LimbShapes(const Object& root) {
  std::vector<LimbShape> shapes;
  for (const Limb& limb : AllLimbs()) {
    const Object* bone = root.FindBelow(BoneName(limb.bone));
    if (bone) shapes.push_back({limb.bone, ShapeAt(limb, bone->World())});
  }
  return shapes;
}

}  // namespace content
