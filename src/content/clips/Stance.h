// A key pose, written the way a director would give it: where the hips, hands and feet are and how the body
// leans. Elbows and knees are solved for. Metres and degrees; angles are pitch (forward), yaw (to her right)
// and roll (to her left). For a limb, x points away from the body, so one description serves both sides.
#pragma once

#include <array>

#include "content/characters/Skeleton.h"

namespace content {

struct Arm {
  // The wrist, given as if the torso stood at rest: it moves with the chest.
  Vec3 hand{0.235f, 0.757f, 0.035f};
  // The way the elbow points.
  Vec3 elbow{0.35f, -0.3f, -1};
  // Tilt toward the little finger, twist that turns the palm down, and bend toward the palm.
  Vec3 wrist{0, 10, 5};
  // From 0, flat, to 1, a fist.
  float grip = 0.3f;
  // At 1, `hand` is in the root's space instead: it stays on a thing, or on someone, however she leans.
  float anchored = 0;

  Arm At(const Vec3& place) const;
  Arm Shifted(const Vec3& offset) const;
  Arm Anchored(const Vec3& place) const;
  Arm Wrist(const Vec3& angles) const;
  Arm Grip(float amount) const;
};

// An arm by its angles: swung forward from hanging, bent at the elbow, and held out from the side.
Arm Swung(float forward, float bend, float out = 12);

struct Leg {
  // The point of the sole below the ankle, were the foot flat.
  Vec3 foot{0.075f, 0, 0};
  // Positive raises the heel about the toes, negative the toes about the heel.
  float pitch = 0;
  float turnOut = 5;
};

struct Stance {
  // From where they are at rest.
  Vec3 hips{0, -0.006f, 0};
  // Each on top of the one before.
  Vec3 pelvis{0};
  Vec3 chest{0};
  Vec3 head{0};
  Arm leftArm;
  Arm rightArm;
  Leg leftLeg;
  Leg rightLeg;

  // Each gives a copy with that part replaced.
  Stance Hips(const Vec3& offset, const Vec3& angles = Vec3{0}) const;
  Stance Chest(const Vec3& angles) const;
  Stance Head(const Vec3& angles) const;
  Stance Left(const Arm& arm) const;
  Stance Right(const Arm& arm) const;
  Stance Arms(const Arm& both) const;
  Stance Legs(const Leg& left, const Leg& right) const;
  Stance Legs(const Leg& both) const;
};

// A stance as the bones take it: local rotations in Bone's order, and the place of the hips.
struct BonePose {
  Vec3 hips;
  std::array<Quat, kPosedBoneCount> rotations;
};

// A hand or foot that is out of reach is pointed at by the straight limb.
BonePose Solve(const Stance& stance);

}  // namespace content
