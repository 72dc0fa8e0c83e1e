/*
 * Builds the clips for single moments as a few key stances with times, which Once, Loop, Sway and
 * Alternate bake into motion. The stances come from chaining changes onto shared base stances, so
 * a change to a base shows in whatever is built from it. Act bakes its three groups on its first
 * call and finds a clip by name; the controllers use many of those names as flags too. The last
 * three functions skip stances and write bone angles directly, as offsets that additive layers put
 * on top of another motion.
 */
#include "content/clips/Acting.h"

#include "content/clips/Baking.h"
#include "content/clips/Poses.h"
#include "content/clips/Staging.h"
#include "engine/core/Log.h"

namespace content::clips {
namespace {

using namespace arm;
using namespace pose;

constexpr Arm kBesideFace{{0.2f, 1.3f, 0.14f}, {0.5f, -1, 0.2f}, {-15, 70, -10}, 0.15f};
// The Wink act and the menu's fifth pose both come from this one stance, so a change here shows in
// both.
const Stance kWinking = kOnRight.Left(kOnHip).Right(kBesideFace).Chest({3, 0, -6}).Head({0, 0, -11});

std::vector<ClipPtr> SchoolActs() {
  const Stance praising = kOnLeft.Arms(kPraying.Grip(0.1f)).Head({-3, 0, 9});
  const Stance excusing =
      kOnLeft.Right(kPraying.At({0.04f, 1.16f, 0.22f}).Grip(0)).Chest({12, 0, 0}).Head({9, 0, -6});
  const Stance selfie =
      kOnLeft.Right(kPointing.At({0.24f, 1.33f, 0.41f}).Wrist({-20, -20, 20}).Grip(0.5f)).Left(kBesideFace);
  const Stance caught = kBraced.Hips({0, -0.03f, -0.04f})
                            .Chest({4, 0, 0})
                            .Left(kOnChest)
                            .Right(kPointing.At({0.16f, 1.12f, 0.38f}).Wrist({0, 60, -35}));
  const Stance broken = kSunk.Chest({20, 0, 0}).Head({14, 0, 0}).Arms(kOverFace);
  StanceKeys fall{{0, caught},
                  {0.45f, kOnLeft.Chest({8, 0, 0}).Head({18, 0, 0})},
                  {1, kKneeling.Chest({6, 0, 0}).Head({-10, 0, 0})},
                  {1.7f, kSunk.Chest({16, 0, 0}).Head({22, 0, 0})}};
  // Her sobs rock the chest between 20 and 24. The test 2.5 + 0.2 * (count + 0.5) < 4.5 passes for
  // counts 0 to 9, so ten keys run from 2.5 to 4.3. Once takes its length from the last key, so
  // the clip lasts 4.3 seconds, not 4.5.
  Alternate(fall, 2.5f, 4.5f, 0.2f, broken, broken.Chest({24, 0, 0}));
  return {
      Sway("Compliment", 0.9f, praising,
           praising.Arms(kPraying.Shifted({0.05f, 0.01f, 0}).Grip(0)).Head({0, 0, 5})),
      Sway("Sorry", 1.6f, excusing, excusing.Chest({4, 0, 0}).Head({2, 0, -8})),
      Sway("Selfie", 2.4f, selfie.Head({-4, 8, 9}), selfie.Head({-2, 8, 4})),
      Sway("Pose", 1.3f, caught.Head({0, 8, 0}), caught.Head({2, -8, 0}).Chest({7, 0, 0})),
      Once("Fall", fall),
  };
}

std::vector<ClipPtr> PanActs() {
  const Arm pan{{0.25f, 0.9f, 0.16f}, {0.5f, -0.6f, -0.8f}, {10, 0, 0}, 1};
  // The head turns against the chest, -45 against 55 here and 45 against -62 in `through`, so that
  // her face stays near the front while her body swings.
  const Stance wound = Stance{}
                           .Chest({-6, 55, 0})
                           .Head({0, -45, 0})
                           .Right(pan.At({0.4f, 1.33f, 0}).Wrist({0, 0, 0}))
                           .Left(kWarding);
  // The chest's turn falls from 55 through -5 to -62. As it falls on both sides of this key, Flow
  // gives it a slope here, and the swing sweeps through the hit instead of stopping at it.
  const Stance hitting =
      Stance{}.Chest({10, -5, 0}).Right(pan.At({0.16f, 1.16f, 0.44f}).Wrist({65, -40, 0})).Left(kFlung);
  const Stance through = Stance{}
                             .Chest({14, -62, 0})
                             .Head({-6, 45, 0})
                             .Right(pan.At({-0.1f, 1.14f, 0.34f}).Wrist({60, -50, 15}))
                             .Left(kFlung);
  const Stance victor =
      kPlanted.Left(kOnHip).Right(kRaised.Wrist({60, 0, 0})).Chest({-6, 0, 6}).Head({-6, 0, -8});
  // The equal keys at 0.24 and 0.34 hold the wound-up stance for a tenth of a second before the
  // blow. The swing ends in the stance it began with.
  return {
      Once("PanAttack", {{0, Stance{}.Right(pan)},
                         {0.24f, wound},
                         {0.34f, wound},
                         {0.47f, hitting},
                         {0.62f, through},
                         {0.82f, through.Chest({10, -55, 0})},
                         {1.05f, Stance{}.Right(pan)}}),
      Sway("PanWin", 0.8f, victor,
           victor.Hips({0, -0.05f, 0}).Right(victor.rightArm.Shifted({0.03f, -0.13f, 0.03f}))),
  };
}

std::vector<ClipPtr> StoryActs() {
  const Arm inspecting{{0.07f, 1.17f, 0.33f}, {0.5f, -1, 0}, {5, 0, 0}, 1};
  const Stance studying = kOnLeft.Head({12, 3, -5});
  const Stance raised = kBraced.Right({{0.24f, 1.5f, 0.12f}, {0.8f, -0.3f, 0.7f}, {40, 0, 0}, 1})
                            .Left(kWarding)
                            .Chest({-5, 16, 0})
                            .Head({3, -14, 0});
  const Stance struck = kBraced.Right(inspecting.At({0.08f, 1.15f, 0.43f}).Wrist({60, 0, 0}))
                            .Chest({14, -12, 0})
                            .Head({-8, 10, 0});
  // On her side, knees together, with her head toward -x.
  const Stance curled = Stance{}
                            .Hips({0, -0.07f, 0})
                            .Chest({10, 0, 0})
                            .Head({10, 0, 12})
                            .Left(Swung(70, 60, 0))
                            .Right(kOnStomach)
                            .Legs({{0.05f, 0.03f, -0.08f}, 30, 0});
  // A quarter turn about z lays her up axis along -x, and the shift then brings her back over the
  // root: a point 0.77 up her body lands at x = 0, at a height of 0.15.
  const Transform onHerSide{{0.77f, 0.15f, 0}, Euler(0, 0, 90)};
  const Stance grieving = kSunk.Chest({22, 0, 0}).Head({14, 0, 0}).Arms(kOverFace);
  const Stance denying = kBraced.Hips({0, -0.03f, -0.04f}).Chest({-4, 0, 0});
  const Stance arrested = kSunk.Arms(kBehindBack).Chest({12, 0, 0});
  const Stance leaning =
      kPrim.Hips({0, -0.008f, 0.03f}, {4, 0, 0})
          .Chest({4, 0, 0})
          .Head({0, 0, -12})
          .Arms(
              kOffering.Anchored({0.13f, 0.93f, staging::kKissGap / 2 - 0.04f}).Wrist({0, 0, 0}).Grip(0.5f));
  // Made from `leaning` so that the arms' numbers are the same in both. Flow leaves them still
  // while the hips, chest and head move.
  const Stance holdingHands = leaning.Hips({0, -0.008f, 0}).Chest(Vec3{0}).Head({3, 0, 0});
  // HandClose needs its second, equal key because Once takes the clip's length from the last one.
  // Liedown05 has a single key, which Loop repeats at 1 second; round(1 / 3.2) gives 0 breaths, so
  // she lies quite still.
  return {
      Sway("HandsBack", 3.2f, kPrim.Arms(kBehindBack), kPrim.Arms(kBehindBack.Shifted({0, 0.01f, 0}))),
      Sway("InspectKnife", 3, studying.Right(inspecting.Wrist({5, -25, 0})),
           studying.Right(inspecting.Shifted({-0.02f, 0.03f, 0}).Wrist({10, 35, 0}))),
      Once("HandClose", {{0, Stance{}.Arms(kClenched)}, {0.1f, Stance{}.Arms(kClenched)}}),
      Once("Kill", {{0, kOnLeft.Right(inspecting)}, {0.5f, raised}, {0.75f, raised}, {1, struck}}),
      Loop("Liedown05", 1, {{0, curled}}, onHerSide),
      Sway("Down23", 0.7f, grieving, grieving.Chest({25, 0, 0})),
      Sway("Refuse", 0.6f, denying.Arms(kWarding).Head({0, 18, 0}),
           denying.Arms(kWarding.Shifted({0.09f, 0, 0})).Head({0, -18, 0})),
      Sway("Wink", 2.4f, kWinking, kWinking.Chest({1, 0, -3}).Head({0, 0, -7})),
      Sway("Down", 4, arrested.Head({18, 0, 0}), arrested.Head({10, 10, 4})),
      Once("Kiss", {{0, holdingHands}, {0.8f, leaning}, {1.6f, leaning}, {2.6f, holdingHands}}),
  };
}

}  // namespace

// The reference points into a list that lives as long as the program and does not change once
// built. The search stops at the first match, so names must differ across the three groups.
// Nothing is returned after Fail, so Fail must not come back.
const ClipPtr& Act(std::string_view name) {
  static const std::vector<ClipPtr> groups[] = {SchoolActs(), PanActs(), StoryActs()};
  for (const auto& group : groups) {
    for (const ClipPtr& clip : group) {
      if (clip->name == name) return clip;
    }
  }
  Fail("There is no act \"" + std::string{name} + "\"");
}

const std::vector<ClipPtr>& MenuPoses() {
  // The order matters: MenuController picks poses by their place here, with the first as its
  // fallback.
  static const std::vector<ClipPtr> poses = [] {
    std::vector<ClipPtr> clips;
    for (const Stance& stance : {
             kOnLeft.Arms(kBehindBack).Chest({5, 0, 4}).Head({0, 0, 9}),
             kOnRight.Arms(kClasped).Head({3, 0, -7}),
             kOnLeft.Left(kFoldedUnder).Right(kFoldedOver).Chest({-4, -8, 3}).Head({-4, 10, 0}),
             kPrim.Left(kFoldedUnder).Right(kAtMouth.At({0.03f, 1.19f, 0.15f}).Grip(0.8f)).Head({5, -6, 7}),
             kWinking,
             kPlanted.Arms(kOnHip).Chest({-4, 0, 0}).Head({-3, 0, 5}),
         }) {
      // The far end of the sway: the hips drift 12 mm sideways and sink 2 mm, the pelvis keeps its
      // turn, and the head keeps 0.4 of its tilt, so a tilt of 9 eases to 3.6.
      const Stance eased =
          stance.Hips(stance.hips + Vec3{0.012f, -0.002f, 0}, stance.pelvis).Head(stance.head * 0.4f);
      // No two are as long, so figures that stand side by side never sway in step.
      const float length = 4.2f + 0.5f * static_cast<float>(clips.size());
      // The size is read before this clip is added, so Pose0 lasts 4.2 seconds and Pose5 6.7.
      clips.push_back(Sway("Pose" + std::to_string(clips.size()), length, stance, eased));
    }
    return clips;
  }();
  return poses;
}

ClipPtr TwitchingHead(float severity) {
  // Squared, so that the offsets stay small until late: a severity of 0.6 gives 0.36 of the full
  // tilt, about {2.9, 0, 4.3}. The length shrinks as well, from 2.84 seconds at 0.6 to 1.8 at 1.
  const Vec3 tilt = Vec3{8, 0, 12} * severity * severity;
  const Vec3 jerk = Vec3{-6, 16, -24} * severity * severity;
  AnimationClip clip{"SanityHead", 4.4f - 2.6f * severity, true};
  // Key times are fractions of the length, so the jerks fall at the same phase whatever the
  // severity. The controller blends two of these clips and relies on that likeness.
  const auto at = [&](float fraction) { return clip.length * fraction; };
  return clip
      .Turn("Head", {{0, tilt},
                     {at(0.4f), tilt},
                     {at(0.43f), tilt + jerk},
                     {at(0.5f), tilt},
                     {at(0.78f), tilt * 1.4f},
                     {at(0.8f), tilt - jerk * 0.5f},
                     {at(0.86f), tilt * 1.2f},
                     {at(1), tilt}})
      .Share();
}

ClipPtr RestlessArms() {
  AnimationClip clip{"SanityArms", 1.4f, true};
  // Two squeezes, at 0.5 and 0.74, with a partial release between them. The first and last keys
  // are equal, so the loop closes without a jump.
  const auto flex = [&](const char* bone, const Vec3& most) {
    clip.Turn(bone,
              {{0, most * 0.3f}, {0.5f, most}, {0.62f, most * 0.6f}, {0.74f, most}, {1.4f, most * 0.3f}});
  };
  flex("LeftForeArm", {-12, 0, 0});
  flex("RightForeArm", {-12, 0, 0});
  flex("LeftFingers", {0, 0, 45});
  flex("RightFingers", {0, 0, -45});
  return clip.Share();
}

ClipPtr Tension() {
  AnimationClip clip{"Tension", 1.3f, true};
  // The strain eases to 0.7 and returns, but does not let go. The head bends back 26 against the
  // 56 of spine and neck together, so she hunches without staring at the ground.
  const auto heave = [&](const char* bone, const Vec3& angles) {
    clip.Turn(bone, {{0, angles}, {0.6f, angles * 0.7f}, {1.3f, angles}});
  };
  heave("Spine2", {34, 0, 0});
  heave("Neck", {22, 0, 0});
  heave("Head", {-26, 0, 12});
  heave("LeftArm", {-26, 0, -10});
  heave("RightArm", {-26, 0, 10});
  return clip.Share();
}

}  // namespace content::clips
