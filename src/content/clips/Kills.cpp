#include "content/clips/Kills.h"

#include <cmath>

#include "content/clips/Baking.h"
#include "content/clips/Poses.h"
#include "content/clips/Staging.h"

namespace content::clips {
namespace {

using namespace arm;
using namespace pose;

const std::string kBlow = "Kill";

// Metres from her root to that of a victim who faces her, and to that of one whom she takes from behind:
// what her hands reach for is measured from there.
constexpr float kFacing = staging::kVictimSpot.z;
constexpr float kFromBehind = staging::kStealthGap;

constexpr Arm kKnifeLow{{0.25f, 0.86f, 0.1f}, {0.4f, -0.3f, -1}, {25, 0, 0}, 1};
constexpr Arm kKnifeDrawn{{0.25f, 0.95f, -0.06f}, {0.4f, 0, -1}, {35, 0, 0}, 1};
constexpr Arm kKnifeThrust{{0, 0, 0}, {0.6f, -0.8f, -0.6f}, {50, 0, 0}, 1};
constexpr Arm kKnifeHigh{{0.25f, 1.5f, 0.08f}, {0.8f, -0.3f, 0.7f}, {40, 0, 0}, 1};
constexpr Arm kSeizing{{0, 0, 0}, {1, -0.8f, 0}, {0, 60, -15}, 0.6f};
// The elbow high and out, so that the forearm passes over someone's shoulder rather than through it.
constexpr Arm kOverTheShoulder{{0, 0, 0}, {1, 0.6f, -0.3f}, {0, 60, -15}, 0.6f};
constexpr Arm kLimp{{0.22f, 0.765f, 0.1f}, {0.4f, 0, -1}, {0, 30, 10}, 0.2f};

const Stance kReady = kOnLeft.Right(kKnifeLow);
// A long step in with the left foot.
const Stance kLunge =
    Stance{}.Hips({0, -0.06f, 0.13f}, {5, 0, 0}).Legs({{0.15f, 0, 0.28f}}, {{0.08f, 0, 0.035f}, 18, 12});
const Stance kLookingDown = kReady.Head({20, 0, 8});

const Stance kAlarmed =
    kOnLeft.Hips({0, -0.015f, -0.03f}).Chest({-8, 0, 0}).Arms(kWarding.At({0.2f, 1.14f, 0.17f}));
const Stance kDoubled =
    kOnLeft.Hips({0, -0.06f, -0.05f}, {6, 0, 0}).Chest({14, 0, -6}).Head({6, 15, -10}).Arms(kOnStomach);
// The last keys leave the body off balance, for the ragdoll to finish the fall.
const Stance kBuckling =
    kOnLeft.Hips({0.03f, -0.25f, -0.08f}, {12, 10, -8}).Chest({18, 0, -10}).Head({22, 0, -12}).Arms(kLimp);
const Stance kToppling =
    kBuckling.Hips({0.1f, -0.42f, -0.2f}, {-8, 20, -24}).Chest({16, 0, -14}).Head({15, 0, -20});

// One hand over the mouth, one blow, and she lets the body sink.
PairedClips Stealth() {
  // Over the victim's shoulder, not through it, to the mouth.
  const Arm muffling = kOverTheShoulder.Wrist({0, 0, 55}).Grip(0.2f);
  const Stance close = kLunge.Hips({-0.05f, -0.04f, 0.19f}, {2, 8, 0}).Head({-8, -14, 16});
  const Stance holding =
      close.Left(muffling.Anchored({0.12f, 1.33f, kFromBehind + 0.05f})).Right(kKnifeDrawn).Chest({0, 14, 6});
  // On the way her hand rises behind the victim's shoulder and comes over it.
  const Stance reaching =
      kReady.Left(muffling.Anchored({0.2f, 1.42f, kFromBehind - 0.12f})).Head({0, -10, 4});
  const Stance striking =
      holding.Right(kKnifeThrust.Anchored({0.12f, 0.96f, kFromBehind - 0.34f})).Chest({3, 2, 0});
  const Stance lowering = kLunge.Hips({0, -0.13f, 0.1f}, {14, 0, 0})
                              .Chest({14, 0, 0})
                              .Right(kKnifeLow)
                              .Left(kOverTheShoulder.Anchored({0.16f, 1.06f, kFromBehind}));

  const Stance seized =
      kOnLeft.Hips({0, -0.02f, 0.02f}).Chest({-3, 0, 0}).Head({-3, 0, -6}).Arms(kAtMouth.Grip(0.7f));
  const Stance struck = seized.Hips({0, 0.012f, 0.06f})
                            .Legs({{0.065f, 0, 0}, 22}, {{0.08f, 0, 0.035f}, 22, 12})
                            .Chest({-6, 0, 0})
                            .Arms(kFlung);
  const Stance sinking =
      kOnLeft.Hips({0, -0.22f, 0}, {4, 0, 0}).Chest({8, 0, 0}).Head({24, 0, -8}).Arms(kLimp);
  return {Once("knifeStealthA",
               {{0, kReady},
                {0.2f, reaching},
                {0.35f, holding},
                {0.75f, holding.Right(kKnifeDrawn.Shifted({0.03f, 0.03f, -0.06f}))},
                {0.92f, striking},
                {1.45f, striking},
                {2.05f, lowering},
                {2.6f, kLookingDown}},
               {{0.9f, kBlow}}),
          Once("knifeStealthB", {{0, kOnLeft},
                                 {0.2f, kOnLeft.Head({0, -15, 0})},
                                 {0.42f, seized},
                                 {0.62f, seized.Chest({-10, 9, 0})},
                                 {0.85f, seized.Chest({-11, -7, 0})},
                                 {1, struck},
                                 {1.45f, seized.Arms(kLimp)},
                                 {2.05f, sinking},
                                 {2.6f, kKneeling.Hips({0.02f, -0.41f, 0.14f}, {22, 0, -8})
                                            .Chest({20, 0, -6})
                                            .Head({22, 0, 0})
                                            .Arms(kLimp)}})};
}

// Her left hand comes down on the victim's shoulder from above.
const Stance kGripping = kLunge.Left(kOverTheShoulder.Anchored({0.17f, 1.32f, kFacing - 0.05f}))
                             .Right(kKnifeDrawn)
                             .Chest({2, 16, 0})
                             .Head({-8, -14, 0});
// As she strikes, her left hand slides out along the victim's arm, out of the way of a head that bows.
const Stance kStabbing = kGripping.Right(kKnifeThrust.Anchored({0.05f, 0.95f, kFacing - 0.21f}))
                             .Left(kOverTheShoulder.Anchored({0.25f, 1.2f, kFacing - 0.06f}))
                             .Chest({2, -10, 0})
                             .Head({-12, 4, 8});

// Quick and cold: a hand on the shoulder and a single thrust.
PairedClips HighSanity() {
  return {Once("knifeHighSanityA",
               {{0, kReady},
                {0.4f, kGripping},
                {0.52f, kGripping},
                {0.68f, kStabbing},
                {1.2f, kStabbing},
                {1.5f, kGripping.Left(kWarding.Anchored({0.15f, 1.05f, kFacing - 0.25f}))},
                {2.2f, kLookingDown}},
               {{0.66f, kBlow}}),
          Once("knifeHighSanityB", {{0, kOnLeft},
                                    {0.35f, kAlarmed},
                                    {0.62f, kAlarmed},
                                    {0.78f, kDoubled},
                                    {1.3f, kDoubled.Head({14, 15, -10})},
                                    {1.8f, kBuckling},
                                    {2.2f, kToppling}})};
}

// Two wide slashes drive the victim back.
PairedClips MediumSanity() {
  const Arm slashing = kKnifeThrust.Wrist({45, 60, 0});
  const Stance wound = kBraced.Right(kKnifeHigh).Left(kWarding).Chest({-4, 28, 0}).Head({0, -26, 0});
  const Stance across =
      kLunge.Right(slashing.At({-0.08f, 1, 0.3f})).Left(kClenched).Chest({4, -32, 0}).Head({-10, 28, 0});
  const Stance through =
      kLunge.Right(slashing.Anchored({0.05f, 1.15f, kFacing - 0.14f})).Chest({2, -6, 0}).Head({-8, 0, 0});
  const Stance back = kLunge.Right(slashing.At({0.48f, 1.2f, 0.2f})).Chest({-2, 26, 0}).Head({-12, -24, 0});

  const Stance stepped = kAlarmed.Legs({{0.065f, 0, 0}}, {{0.11f, 0, -0.2f}, 0, 20});
  const Stance spunRight =
      stepped.Hips({0.03f, -0.04f, -0.08f}, {0, 14, 0}).Chest({-8, 26, -6}).Head({-6, 24, 0}).Right(kFlung);
  const Stance spunLeft = stepped.Hips({-0.02f, -0.06f, -0.12f}, {0, -12, 0})
                              .Chest({-14, -24, 6})
                              .Head({-14, -22, 0})
                              .Arms(kFlung);
  const auto onBackFoot = [&](const Stance& stance) {
    return stance.Legs(stepped.leftLeg, stepped.rightLeg);
  };
  return {Once("knifeMedSanityA",
               {{0, kReady},
                {0.42f, wound},
                {0.6f, through},
                {0.74f, across},
                {1.1f, across.Chest({3, -38, 0})},
                {1.26f, through},
                {1.4f, back},
                {1.9f, back},
                {2.6f, kLookingDown}},
               {{0.6f, kBlow}, {1.26f, kBlow}}),
          Once("knifeMedSanityB", {{0, kOnLeft},
                                   {0.35f, kAlarmed},
                                   {0.57f, kAlarmed},
                                   {0.8f, spunRight},
                                   {1.22f, stepped},
                                   {1.45f, spunLeft},
                                   {1.8f, onBackFoot(kDoubled)},
                                   {2.2f, onBackFoot(kBuckling)},
                                   {2.6f, onBackFoot(kToppling)}})};
}

// A frenzy: she forces the victim down and strikes three times from above.
PairedClips LowSanity() {
  constexpr float kFirstRaise = 0.85f;
  constexpr float kLastBlowOver = 2.35f;
  constexpr float kBeat = 0.25f;
  const Stance pinning =
      kLunge.Hips({0, -0.08f, 0.06f}, {8, 0, 0}).Left(kSeizing.Anchored({0.14f, 0.88f, kFacing - 0.15f}));
  const Stance raised = pinning.Right(kKnifeHigh).Chest({6, 20, 0}).Head({12, -16, 8});
  const Stance fallen =
      pinning.Right(kKnifeThrust.Anchored({0.08f, 0.86f, kFacing - 0.21f}).Wrist({65, 0, 0}))
          .Chest({22, -10, 0})
          .Head({4, 8, 8});
  StanceKeys roviz{{0, kReady}, {0.35f, kGripping}};
  Alternate(roviz, kFirstRaise, kLastBlowOver, kBeat, raised, fallen);
  roviz.insert(roviz.end(), {{2.7f, kReady.Chest({-10, 0, 0}).Head({-18, 0, 12})}, {3.2f, kLookingDown}});

  const Stance down = kKneeling.Hips({0, -0.4f, -0.02f}).Legs({{0.07f, 0, -0.46f}, 85, 0});
  // The arm toward her knife is raised against it.
  const Stance shielding =
      down.Chest({-8, 0, 0}).Head({-20, 0, 0}).Left(kWarding.At({0.05f, 1.28f, 0.22f})).Right(kOnChest);
  const Stance jolted = down.Hips({0, -0.44f, -0.07f}).Chest({8, 8, 0}).Head({12, 10, 0}).Arms(kOnChest);
  StanceKeys victim{{0, kOnLeft}, {0.35f, kAlarmed}};
  Alternate(victim, kFirstRaise + 0.05f, kLastBlowOver + 0.05f, kBeat, shielding, jolted);
  victim.insert(victim.end(),
                {{2.7f, jolted.Arms(kLimp).Head({26, 0, 0})},
                 {3.2f, jolted.Hips({0.1f, -0.52f, -0.16f}, {-6, 10, -30}).Chest({10, 0, -14}).Arms(kLimp)}});
  return {Once("knifeLowSanityA", roviz, {{1.08f, kBlow}, {1.58f, kBlow}, {2.08f, kBlow}}),
          Once("knifeLowSanityB", victim)};
}

// Both hands on the saw, the right at `grip`, with the wrist tilted to aim the bar up or down and twisted to
// turn it from across her body to straight ahead.
Stance Sawing(const Stance& body, const Vec3& grip, float tilt, float twist = 0) {
  return body.Right({grip, {0.7f, -0.4f, -0.8f}, {tilt, twist, 0}, 1})
      .Left({{0.04f - grip.x, grip.y + 0.06f, grip.z + 0.1f}, {1, -0.6f, 0}, {0, 70, 0}, 1});
}

Stance Shaken(const Stance& stance) {
  return stance.Chest(stance.chest + Vec3{2.5f, 2, 1.5f}).Head(stance.head + Vec3{-3, 0, 3});
}

// The saw is long, so its victim backs away a step, and she reaches out after them: where the victim is held
// before her shifts by a fifth of a metre with the way that she faces, and the bar meets them either way.
constexpr float kSawStepBack = 0.25f;
const Stance kBackedOff =
    kAlarmed.Hips({0, -0.04f, -kSawStepBack})
        .Legs({{0.09f, 0, 0.1f - kSawStepBack}}, {{0.1f, 0, -0.12f - kSawStepBack}, 0, 20});
const Stance kHalfBack =
    kAlarmed.Hips({0, -0.05f, -kSawStepBack / 2}).Legs(kAlarmed.leftLeg, kBackedOff.rightLeg);
const Stance kSawLow = Sawing(kBraced.Chest({4, 18, 0}).Head({0, -16, 0}), {0.14f, 0.86f, 0.12f}, 15);
// Degrees: a striking saw's bar is turned from across her body to straight ahead, and swings from side to
// side this far, with her shoulders, once in each kSawSwing seconds, so that it finds the victim a little to
// either side.
constexpr float kSawStraight = -45;
constexpr float kSawSway = 20;
constexpr float kSawSwing = 0.8f;
// Seconds between the saw's shudders.
constexpr float kSawShudder = 0.085f;
// Held well out, for a bar that reaches a victim a step away.
const Stance kSawLevel = Sawing(kLunge.Chest({6, 4, 0}), {0.08f, 0.95f, 0.34f}, 50, kSawStraight);
// Driven in up to the bar's root, and no farther, so that it never shows beyond the victim's back.
const Stance kSawDriven = Sawing(kLunge.Chest({6, 4, 0}), {0.08f, 0.95f, 0.2f}, 50, kSawStraight);
const Stance kSawHigh = Sawing(kBraced.Chest({-12, 10, 0}).Head({6, -8, 0}), {0.12f, 1.38f, 0.2f}, 45);
const Stance kSawRested = Sawing(kOnLeft.Head({18, 0, 8}), {0.14f, 0.84f, 0.12f}, 35);
const Stance kBackKneeling = kKneeling.Hips({0, -0.4f, -0.3f}).Legs({{0.07f, 0, -0.74f}, 85, 0});
const Stance kKeeling = kBackKneeling.Hips({0.08f, -0.5f, -0.42f}, {-10, 10, -28})
                            .Chest({10, 0, -12})
                            .Head({20, 0, -10})
                            .Arms(kLimp);

// From `from` to `until` the saw shudders in her hands at `stance` and swings from side to side.
void SawAway(StanceKeys& keys, float from, float until, const Stance& stance) {
  int beat = 0;
  for (float at = from; at + kSawShudder / 2 < until; at += kSawShudder, ++beat) {
    const Stance shuddering = beat % 2 == 0 ? stance : Shaken(stance);
    const float swing = kSawSway * std::sin(2 * glm::pi<float>() * (at - from) / kSawSwing);
    keys.push_back({at, shuddering.Chest(shuddering.chest + Vec3{0, swing, 0})});
  }
}

// She drives it forward and holds it there.
PairedClips SawThrust() {
  StanceKeys roviz{{0, kSawLow}, {0.45f, kSawHigh}, {0.78f, kSawLow}};
  SawAway(roviz, 1, 3.3f, kSawDriven);
  roviz.insert(roviz.end(), {{3.7f, kSawLow}, {4.5f, kSawRested}});
  const Stance caught = kBackedOff.Chest({14, 0, 0}).Head({-22, 0, 0}).Arms(kFlung);
  StanceKeys victim{{0, kAlarmed}, {0.3f, kHalfBack}, {0.6f, kBackedOff}, {0.92f, kBackedOff}};
  Alternate(victim, 1.05f, 3.3f, 0.085f, caught, Shaken(Shaken(caught)));
  victim.insert(victim.end(),
                {{3.9f, kBackKneeling.Chest({12, 0, 0}).Head({24, 0, 0}).Arms(kLimp)}, {4.5f, kKeeling}});
  return {Once("Chainsaw1", roviz), Once("Chainsaw1", victim)};
}

// One great sweep from right to left spins the victim round.
PairedClips SawSweep() {
  const Stance wound = kSawLevel.Hips({0.03f, -0.06f, 0}, {0, 24, 0})
                           .Legs(kBraced.leftLeg, kBraced.rightLeg)
                           .Chest({0, 46, 0})
                           .Head({0, -55, 0});
  const Stance swept =
      kSawLevel.Hips({-0.03f, -0.08f, 0.13f}, {5, -22, 0}).Chest({8, -46, 0}).Head({0, 50, 0});
  const Stance spun = kBackedOff.Hips({0.06f, -0.06f, -0.34f}, {0, 35, 0})
                          .Chest({-14, 40, -8})
                          .Head({-14, 25, 0})
                          .Arms(kFlung);
  return {Once("Chainsaw2", {{0, kSawLow},
                             {0.55f, wound},
                             {0.8f, wound},
                             {1, kSawLevel},
                             {1.25f, swept},
                             {1.9f, swept},
                             {2.8f, kSawRested}}),
          Once("Chainsaw2", {{0, kAlarmed},
                             {0.3f, kHalfBack},
                             {0.6f, kBackedOff},
                             {0.96f, kBackedOff},
                             {1.25f, spun},
                             {1.7f, spun.Chest({12, 20, 0}).Arms(kOnStomach)},
                             {2.3f, kBackKneeling.Chest({16, 10, 0}).Arms(kLimp)},
                             {2.8f, kKeeling}})};
}

// She brandishes it over a kneeling victim, then brings it down.
PairedClips SawOverhead() {
  const Stance down = Sawing(kLunge.Hips({0, -0.12f, 0.1f}, {10, 0, 0}).Chest({14, 0, 0}),
                             {0.08f, 0.98f, 0.17f}, 40, kSawStraight);
  StanceKeys roviz{{0, kSawLow}};
  Alternate(roviz, 0.7f, 2, 0.085f, kSawHigh, Shaken(kSawHigh));
  SawAway(roviz, 2.3f, 3.3f, down);
  roviz.push_back({4.1f, kSawRested});
  // Within the bar's reach as it comes down.
  constexpr float kKneelBack = 0.25f;
  const Stance nearKneeling =
      kKneeling.Hips({0, -0.4f, -kKneelBack}).Legs({{0.07f, 0, -0.44f - kKneelBack}, 85, 0});
  const Stance begging =
      nearKneeling.Chest({-8, 0, 0}).Head({-22, 0, 0}).Arms(kWarding.At({0.13f, 1.32f, 0.22f}));
  const Stance bowed = nearKneeling.Hips({0, -0.5f, -kKneelBack - 0.12f}, {10, 0, 0})
                           .Chest({18, 0, 0})
                           .Head({18, 0, 0})
                           .Arms(kFlung);
  StanceKeys victim{{0, kAlarmed}, {0.3f, kHalfBack}, {0.6f, kBackedOff}};
  Alternate(victim, 1.15f, 2.3f, 0.085f, begging, Shaken(begging));
  Alternate(victim, 2.42f, 3.3f, 0.085f, bowed, Shaken(Shaken(bowed)));
  victim.push_back({4.1f, kKeeling});
  return {Once("Chainsaw3", roviz), Once("Chainsaw3", victim)};
}

PairedClips Heave() {
  // Stooped over the body, her knees back from its back and her arms wide of its head.
  const Stance stooped = kPlanted.Hips({0, -0.24f, -0.05f}, {35, 0, 0})
                             .Chest({20, 0, 0})
                             .Head({-25, 0, 0})
                             .Arms(kSeizing.Anchored({0.2f, 0.52f, 0.4f}));
  const Stance lifting = kPlanted.Hips({0.03f, -0.08f, -0.03f}, {6, 35, 0})
                             .Chest({0, 35, 0})
                             .Arms(kSeizing.At({0.16f, 1, 0.33f}));
  const Stance released = kPlanted.Hips({0.02f, -0.03f, -0.08f}, {0, 85, 0})
                              .Legs({{0.05f, 0, 0.1f}, 25, -60}, {{0.1f, 0, -0.2f}, 0, 100})
                              .Chest({-4, 60, 0})
                              .Head({-6, 25, 0})
                              .Arms(kPointing.At({0.17f, 1.28f, 0.42f}).Grip(0));

  const Stance slumped = Stance{}
                             .Hips({0, -0.72f, 0.1f}, {-28, 0, 0})
                             .Chest({16, 0, 0})
                             .Head({28, 0, 0})
                             .Arms(kFlung.At({0.34f, 0.86f, 0.1f}))
                             .Legs({{0.06f, 0, 0.78f}, -45, 0});
  // Hoisted out to her side, where it swings up past her arms and over the rail, not through them.
  const Stance hoisted = slumped.Hips({0.72f, -0.14f, -0.28f}, {-30, 60, 0})
                             .Legs({{-0.88f, 0.16f, 0.05f}, 10, -60}, {{0.95f, 0.16f, -0.06f}, 10, 60});
  const Stance flying = slumped.Hips({0.3f, 0.4f, -1.7f}, {-55, 150, 0})
                            .Arms(kFlung)
                            .Legs({{-0.62f, 0.9f, -2.2f}, 0, -150}, {{0.52f, 0.85f, -2.25f}, 0, 150});
  return {Once("Throwing",
               {{0, stooped}, {0.25f, stooped}, {0.58f, lifting}, {0.82f, released}, {0.9f, released}}),
          Once("Throwing", {{0, slumped}, {0.25f, slumped}, {0.58f, hoisted}, {0.9f, flying}})};
}

ClipPtr InHerArms() {
  // The arm on her side lies over the stomach with its elbow raised, clear of her chest.
  constexpr Arm kFoldedUp{{-0.02f, 0.92f, 0.13f}, {0.2f, 0.2f, 0.9f}, {0, 0, 20}, 0.4f};
  const Stance limp = Stance{}
                          .Hips({0, 0.135f, 0}, {-66, 0, 0})
                          .Chest({8, 0, 0})
                          .Head({-14, -22, 0})
                          .Right(kFoldedUp)
                          .Left(Swung(-55, 12, 22))
                          .Legs({{0.055f, 0.635f, 0.46f}, 20, 0});
  // She lies across Roviz with her head to the left, wherever the carry points put her root.
  const Transform acrossRoviz{{0.04f, 0, 0.31f}, Euler(0, 90, 0)};
  const Transform root{staging::kCarryAnchor + staging::kCarryPos,
                       LookRotation(staging::kCarryDirection - staging::kCarryPos)};
  const Transform placement{root.Unapply(acrossRoviz.position),
                            glm::conjugate(root.rotation) * acrossRoviz.rotation};
  return Loop("Carried", 1.4f, {{0, limp}, {0.7f, limp.Left(Swung(-62, 12, 22)).Head({-16, -22, 0})}},
              placement);
}

// The saw rests low across her, its bar pointing ahead and down, and rises a little with each breath.
ClipPtr SawAtTheReady() {
  const Stance ready = Sawing(Stance{}.Chest({2, 6, 0}), {0.12f, 0.87f, 0.16f}, 28);
  return Loop("Chainsaw", 1.6f, {{0, ready}, {0.8f, Sawing(ready, {0.12f, 0.88f, 0.165f}, 30)}});
}

}  // namespace

const std::vector<PairedClips>& KnifeKills() {
  static const std::vector<PairedClips> kills{Stealth(), HighSanity(), MediumSanity(), LowSanity()};
  return kills;
}

const std::vector<PairedClips>& ChainsawKills() {
  static const std::vector<PairedClips> kills{SawThrust(), SawSweep(), SawOverhead()};
  return kills;
}

const PairedClips& Throw() {
  static const PairedClips pair = Heave();
  return pair;
}

const ClipPtr& Carried() {
  static const ClipPtr clip = InHerArms();
  return clip;
}

const ClipPtr& HoldingChainsaw() {
  static const ClipPtr clip = SawAtTheReady();
  return clip;
}

}  // namespace content::clips
