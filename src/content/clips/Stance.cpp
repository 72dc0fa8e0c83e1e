/*
 * Turns a Stance, which says where hands and feet go and how the trunk bends, into local bone
 * rotations. Solve builds the trunk first, because the arms hang from the chest and the legs from
 * the pelvis. Each limb then goes through one two-bone solver. The small members before Solve
 * return changed copies, so a shared stance can be varied in a chain and stay as it was.
 */
#include "content/clips/Stance.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Along the sole from below the ankle, in metres: what a foot rolls over.
constexpr float kBallOfFoot = 0.115f;
constexpr float kHeel = -0.05f;
constexpr float kRestArmDegrees = 15;
constexpr float kFistDegrees = 100;
// The first of two joints takes this share and the next the rest: a chest pitch of 16 gives 8 and
// 8, and a head pitch of -32 gives -12.8 at the neck and -19.2 at the head.
constexpr float kSpineShare = 0.5f;
constexpr float kNeckShare = 0.4f;
constexpr float kForeArmTwistShare = 0.4f;

template <class Whole, class Part>
Whole With(Whole whole, Part Whole::*member, const Part& value) {
  whole.*member = value;
  return whole;
}

// Limbs are solved on the right; the left is its mirror image.
Vec3 Mirrored(const Vec3& point) { return {-point.x, point.y, point.z}; }
// A reflection in x keeps a turn about x and reverses those about y and z.
Quat Mirrored(const Quat& turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }
Transform Mirrored(const Transform& frame) { return {Mirrored(frame.position), Mirrored(frame.rotation)}; }

// Both turns are in the space of the reach, so callers must take the upper out of the lower to get
// a local rotation.
struct Limb {
  Quat upper;
  Quat lower;
};

// The rotations that bring the end of a two-bone limb to `reach`, measured from its root, with the middle
// joint pointing toward `hint`. At rest that joint points toward `restHint`.
Limb SolveLimb(Bone middle, Bone end, const Vec3& restHint, const Vec3& reach, const Vec3& hint) {
  const float upperLength = glm::length(RestOffset(middle));
  const float lowerLength = glm::length(RestOffset(end));
  // The upper bound keeps the limb from going quite straight, and the lower one keeps the division
  // below away from zero. A target out of range is pointed at but not reached.
  const float distance = std::clamp(glm::length(reach), 0.08f, (upperLength + lowerLength) * 0.9995f);
  const Vec3 along = Normalized(reach);
  // The hint must not lie along the reach, for their cross product gives the axis of the joint.
  const Vec3 hinge = Normalized(glm::cross(along, hint));
  // Law of cosines: run is how far along the reach the joint lies, and rise how far off it. For
  // two bones of 0.5 and a distance of 0.8, run is 0.64 / 1.6 = 0.4 and rise is 0.3.
  const float run =
      (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
  const float rise = std::sqrt(std::max(upperLength * upperLength - run * run, 0.0f));
  const Vec3 joint = along * run + glm::cross(hinge, along) * rise;

  // Undoes the rest frame and applies the wanted one. Matching the hinge as well as the direction
  // settles the twist about the bone.
  const auto onto = [&](const Vec3& rest, const Vec3& direction) {
    return LookRotation(direction, hinge) *
           glm::conjugate(LookRotation(rest, Normalized(glm::cross(rest, restHint))));
  };
  return {onto(RestOffset(middle), joint), onto(RestOffset(end), along * distance - joint)};
}

// Local rotations from the shoulder to the fingers.
std::array<Quat, 4> SolveArm(const Arm& arm, const Transform& chest) {
  // The hand's place as the chest sees it, written as if the chest were at rest. With anchored at
  // 1 the hand holds still in root space while the chest moves; at 0 it moves with the chest.
  const Vec3 anchored = chest.Unapply(arm.hand) + RestPosition(Bone::kSpine2);
  const Vec3 reach = Lerp(arm.hand, anchored, arm.anchored) - RestPosition(Bone::kRightArm);
  const Limb limb = SolveLimb(Bone::kRightForeArm, Bone::kRightHand, -kForward, reach, arm.elbow);

  const Quat slant = AngleAxis(kRestArmDegrees, kForward);
  const auto aboutArm = [&](float tilt, float twist, float bend) {
    return slant * Euler(tilt, -twist, -bend) * glm::conjugate(slant);
  };
  // A twist of 50 puts 20 in the forearm and leaves 30 for the wrist.
  const float foreArmTwist = arm.wrist.y * kForeArmTwistShare;
  return {limb.upper, glm::conjugate(limb.upper) * limb.lower * aboutArm(0, foreArmTwist, 0),
          aboutArm(arm.wrist.x, arm.wrist.y - foreArmTwist, arm.wrist.z),
          aboutArm(0, 0, arm.grip * kFistDegrees)};
}

// Local rotations from the hip to the ankle.
std::array<Quat, 3> SolveLeg(const Leg& leg, const Transform& pelvis) {
  const Quat heading = Euler(0, leg.turnOut, 0);
  const Quat foot = heading * Euler(leg.pitch, 0, 0);
  // This point of the sole stays on the ground: the ball when the heel lifts, the heel when the
  // toes do. At pitch 0 it cancels out of the next line, so the switch makes no jump.
  const Vec3 pivot{0, 0, leg.pitch > 0 ? kBallOfFoot : kHeel};
  const Vec3 ankle = leg.foot + heading * pivot + foot * (kUp * RestPosition(Bone::kRightFoot).y - pivot);
  const Vec3 reach = ankle - pelvis.Apply(RestOffset(Bone::kRightUpLeg));
  // Knees hinge about an axis that runs across the foot, which holds whether she stands, sits or kneels.
  const Vec3 kneeward = glm::cross(reach, Lerp(heading * kRight, pelvis.rotation * kRight, 0.3f));
  const Limb limb = SolveLimb(Bone::kRightLeg, Bone::kRightFoot, kForward, reach, kneeward);
  // The foot's turn is set in root space, so taking out the shin's keeps the sole at its angle
  // however the leg bends.
  return {glm::conjugate(pelvis.rotation) * limb.upper, glm::conjugate(limb.upper) * limb.lower,
          glm::conjugate(limb.lower) * foot};
}

// Fills consecutive slots, so the bones of a chain must follow one another in Bone.
template <std::size_t kCount>
void Store(BonePose& pose, Bone first, const std::array<Quat, kCount>& chain, bool mirrored) {
  for (std::size_t link = 0; link < kCount; ++link) {
    pose.rotations[Index(first) + link] = mirrored ? Mirrored(chain[link]) : chain[link];
  }
}

}  // namespace

Arm Arm::At(const Vec3& place) const { return With(*this, &Arm::hand, place); }
Arm Arm::Shifted(const Vec3& offset) const { return At(hand + offset); }
Arm Arm::Anchored(const Vec3& place) const { return With(At(place), &Arm::anchored, 1.0f); }
Arm Arm::Wrist(const Vec3& angles) const { return With(*this, &Arm::wrist, angles); }
Arm Arm::Grip(float amount) const { return With(*this, &Arm::grip, amount); }

// Hangs the arm from the resting shoulder and turns it. Before out is applied, forward 22 and bend
// 70 leave the forearm 92 degrees from hanging, about level.
Arm Swung(float forward, float bend, float out) {
  const Quat upper = Euler(0, 0, out) * Euler(-forward, 0, 0);
  const Quat lower = upper * Euler(-bend, 0, 0);
  const Vec3 hand = RestPosition(Bone::kRightArm) -
                    upper * kUp * glm::length(RestOffset(Bone::kRightForeArm)) -
                    lower * kUp * glm::length(RestOffset(Bone::kRightHand));
  return {.hand = hand, .elbow = upper * Euler(-bend / 2, 0, 0) * Vec3{0.2f, 0, -1}};
}

// Replaces the pelvis angles along with the offset, so neither is carried over from the stance it
// is called on.
Stance Stance::Hips(const Vec3& offset, const Vec3& angles) const {
  return With(With(*this, &Stance::hips, offset), &Stance::pelvis, angles);
}
Stance Stance::Chest(const Vec3& angles) const { return With(*this, &Stance::chest, angles); }
Stance Stance::Head(const Vec3& angles) const { return With(*this, &Stance::head, angles); }
Stance Stance::Left(const Arm& arm) const { return With(*this, &Stance::leftArm, arm); }
Stance Stance::Right(const Arm& arm) const { return With(*this, &Stance::rightArm, arm); }
Stance Stance::Arms(const Arm& both) const { return Left(both).Right(both); }
Stance Stance::Legs(const Leg& left, const Leg& right) const {
  return With(With(*this, &Stance::leftLeg, left), &Stance::rightLeg, right);
}
Stance Stance::Legs(const Leg& both) const { return Legs(both, both); }

BonePose Solve(const Stance& stance) {
  const Transform pelvis{RestPosition(Bone::kHips) + stance.hips, Euler(stance.pelvis)};
  const Transform spine{RestOffset(Bone::kSpine), Euler(stance.chest * kSpineShare)};
  const Transform spine2{RestOffset(Bone::kSpine2), Euler(stance.chest * (1 - kSpineShare))};
  const Transform chest = pelvis * spine * spine2;

  BonePose pose{pelvis.position,
                {pelvis.rotation, spine.rotation, spine2.rotation, Euler(stance.head * kNeckShare),
                 Euler(stance.head * (1 - kNeckShare))}};
  // A left limb's data is already written as if for the right, so only its parent frame is
  // mirrored going in, and the result coming out.
  Store(pose, Bone::kLeftArm, SolveArm(stance.leftArm, Mirrored(chest)), true);
  Store(pose, Bone::kRightArm, SolveArm(stance.rightArm, chest), false);
  Store(pose, Bone::kLeftUpLeg, SolveLeg(stance.leftLeg, Mirrored(pelvis)), true);
  Store(pose, Bone::kRightUpLeg, SolveLeg(stance.rightLeg, pelvis), false);
  return pose;
}

}  // namespace content
