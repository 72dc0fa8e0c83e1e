/*
 * Builds looping clips for standing, walking and running, with and without a load. A standing clip
 * moves between whole stances, while a moving one takes the Gait that Walking or Running gives for
 * a speed, often with some numbers changed, and hands it to GaitClip. A Manner edits each stance
 * in place, by a beat, to add a style or a load. The public functions bake their clips on the
 * first call, keep them in function statics and return references to them from then on.
 */
#include "content/clips/Locomotion.h"

#include <cmath>

#include "content/clips/Baking.h"
#include "content/clips/Gait.h"
#include "content/clips/Poses.h"

namespace content::clips {
namespace {

using namespace pose;

// Metres a second. Roviz's must match the speeds at which her controller moves her, or her feet
// slide over the ground.
constexpr float kWalkSpeed = 1.5f;
constexpr float kRunSpeed = 6;
// Only the size of the speed: Dragging negates it, for she goes backward with the body ahead of
// her.
constexpr float kDragSpeed = 1;
constexpr float kStrollSpeed = 1;

// Shifts her weight and glances about.
ClipPtr Idle(std::string name, const Stance& first, const Stance& second) {
  // Head replaces the angles, so each glance is added to the stance's own: with kOnRight's {1, 0,
  // 1} the key at 6.6 s is {-1, -10, 3}. The last key is at 8 s, which leaves 1.6 s to come back
  // to the first stance.
  return Loop(std::move(name), 9.6f,
              {{0, first},
               {2.4f, first},
               {3.2f, first.Head(first.head + Vec3{2, 14, 0})},
               {4.8f, second},
               {6.6f, second.Head(second.head + Vec3{-2, -10, 2})},
               {8, second}});
}

ClipPtr Still(std::string name, Stance stance, const Manner& manner) {
  // Applied once, at beat 0, before the other end of the sway is derived from the result, so both
  // ends carry the same load and differ only in the head.
  manner(stance, 0);
  return Sway(std::move(name), 3.2f, stance, stance.Head(stance.head + Vec3{2, 5, 0}));
}

Moves Classic() {
  return {Idle("Idle", kOnLeft, kOnRight), GaitClip("Walk", Walking(kWalkSpeed)),
          GaitClip("Run", Running(kRunSpeed))};
}

// Bounces on her toes, marches with swinging arms and runs with them spread.
Moves Cheerful() {
  const Arm out = Swung(-6, 8, 24).Wrist({0, 10, -55}).Grip(0.1f);
  const Stance down = kPrim.Arms(out).Hips({0, -0.02f, 0});
  // Both feet pitch 20 degrees, which SolveLeg turns about the ball, so the heels lift while the
  // toes stay down. The hips go up with them.
  const Stance up = kPrim.Arms(out.Shifted({0.03f, 0.02f, 0})).Legs({{0.055f, 0, 0}, 20, 2});
  const ClipPtr idle = Loop("CheerfulIdle", 1.8f,
                            {{0, down},
                             {0.45f, up.Hips({0.015f, 0.025f, 0.02f}, {0, 8, 0}).Head({0, 0, -9})},
                             {0.9f, down},
                             {1.35f, up.Hips({-0.015f, 0.025f, 0.02f}, {0, -8, 0}).Head({0, 0, 9})}});
  Gait walk = Walking(kWalkSpeed);
  walk.footLift = 0.11f;
  walk.bob = 0.026f;
  walk.armSwing = 42;
  walk.armsOut = 22;
  walk.lean = -2;
  const Manner nodding = [](Stance& stance, float beat) { stance.head.z += 7 * beat; };
  const Manner gliding = [](Stance& stance, float beat) {
    // Replaces both arms, so the gait's own swing is lost. At beat 1 the left is 65 degrees out
    // and the right 51: as one rises the other sinks.
    stance = stance.Left(Swung(-25, 8, 58 + 7 * beat).Grip(0)).Right(Swung(-25, 8, 58 - 7 * beat).Grip(0));
  };
  return {idle, GaitClip("CheerfulWalk", walk, nodding),
          GaitClip("CheerfulRun", Running(kRunSpeed), gliding)};
}

// Chin up, hands folded, short quick steps along a line.
Moves Elegant() {
  const Stance poised = Stance{}
                            .Legs({{0.04f, 0, -0.03f}, 0, 22}, {{0.03f, 0, 0.06f}, 0, 10})
                            .Arms(arm::kClasped)
                            .Chest({-3, 0, 0});
  Gait walk = Walking(kWalkSpeed);
  // The speed is still 1.5 m/s, so a 0.7 s cycle covers only 1.05 m and the steps come out short.
  walk.cycleSeconds = 0.7f;
  walk.track = 0.04f;
  walk.sink = 0.026f;
  walk.bob = 0.011f;
  walk.hipTurn = 3;
  walk.lean = -1;
  Gait run = Running(kRunSpeed);
  run.lean = 7;
  run.armSwing = 16;
  run.elbowBend = 105;
  run.armsOut = 26;
  return {Idle("ElegantIdle", poised.Head({-3, 0, 4}), poised.Head({-2, 0, -3})),
          GaitClip("ElegantWalk", walk, [](Stance& stance, float) { stance = stance.Arms(arm::kClasped); }),
          GaitClip("ElegantRun", run)};
}

// Arms folded, a rolling swagger, and a head-down charge with her arms trailing. The walk is a slow, heavy
// stomp: wide feet, fists out from her sides, and her shoulders thrown round against each step.
Moves Tough() {
  const Stance folded = kPlanted.Left(arm::kFoldedUnder).Right(arm::kFoldedOver).Chest({-4, 0, 0});
  Gait walk = Walking(kWalkSpeed);
  walk.cycleSeconds = 1.0f;
  walk.footLift = 0.07f;
  walk.track = 0.15f;
  walk.sink = 0.06f;
  walk.bob = 0.03f;
  walk.sway = 0.05f;
  walk.hipTurn = 16;
  walk.hipRoll = 5;
  walk.lean = 12;
  walk.armSwing = 34;
  walk.elbowBend = 75;
  walk.armsOut = 38;
  walk.grip = 1;
  // Degrees that her shoulders turn against her hips, and that her chin drops, at each step.
  constexpr float kShoulderRoll = 14, kChinDown = 10;
  // At beat 1 the chest turns 14 degrees one way and the head 7 back, so her face follows half the
  // roll. The chin drop has no beat in it and stays at 10. The lambda can read both constants
  // without a capture only because they are constexpr.
  const Manner swagger = [](Stance& stance, float beat) {
    stance.chest.y -= kShoulderRoll * beat;
    stance.chest.z += 4 * beat;
    stance.head = {stance.head.x + kChinDown, stance.head.y + 0.5f * kShoulderRoll * beat, stance.head.z};
  };
  Gait run = Running(kRunSpeed);
  run.lean = 36;
  run.sink = 0.06f;
  const Manner trailing = [](Stance& stance, float) { stance = stance.Arms(Swung(-48, 6, 18).Grip(0)); };
  return {Idle("ToughIdle", folded.Head({6, 0, 5}),
               folded.Hips({0.025f, -0.016f, 0}, {0, -6, 2}).Head({-3, 6, -4})),
          GaitClip("ToughWalk", walk, swagger), GaitClip("ToughRun", run, trailing)};
}

Gait Sneaking() {
  Gait gait = Walking(kWalkSpeed);
  gait.cycleSeconds = 0.72f;
  gait.sink = 0.25f;
  gait.bob = 0.01f;
  gait.footLift = 0.06f;
  gait.track = 0.08f;
  gait.lean = 42;
  gait.armSwing = 14;
  gait.elbowBend = 70;
  gait.armsOut = 20;
  return gait;
}

// Pitches add up along the spine: 24 at the pelvis and 16 at the chest tip her 40 degrees forward,
// and -32 at the head leaves her face only 8 below level.
const Stance kCrouched = Stance{}
                             .Hips({0, -0.36f, -0.08f}, {24, 0, 0})
                             .Chest({16, 0, 0})
                             .Head({-32, 0, 0})
                             .Arms(Swung(22, 70, 18))
                             .Legs({{0.07f, 0, 0.1f}, 0, 0}, {{0.07f, 0, -0.14f}, 35, 0});

// The hands are anchored, so they keep their place in her root's space whatever the gait does to
// her trunk. The chest undoes the turn of the pelvis and leans back 7 degrees, which the head
// makes up for. Those 7 degrees are added to what is there, so this must run just once on a
// stance.
void CradleBody(Stance& stance, float) {
  const Arm cradle{.elbow = {0.5f, -1, -0.4f}, .wrist = {0, -80, 15}, .grip = 0.5f};
  stance = stance.Left(cradle.Anchored({0.2f, 0.92f, 0.33f})).Right(cradle.Anchored({0.24f, 0.93f, 0.33f}));
  stance.chest = {stance.chest.x - 7, -stance.pelvis.y, stance.chest.z};
  stance.head = {stance.head.x + 7, 0, 0};
}

// The hip offset is added, which keeps the gait's bob, but the three pitches are set outright and
// override its lean. From kBraced the hips end 0.13 m down, 0.04 + 0.09.
void HaulBody(Stance& stance, float beat) {
  const Arm hauling{.elbow = {1, 0, -0.5f}, .wrist = {0, 50, 0}, .grip = 1};
  stance.hips += Vec3{0, -0.09f, -0.1f};
  stance.pelvis.x = 26;
  stance.chest.x = 18;
  stance.head.x = -24;
  stance = stance.Arms(hauling.Anchored({0.05f, 0.64f + 0.01f * beat, 0.33f}));
}

// Sets x and z of the hips outright, so neither a gait's sway nor the 0.08 m set-back of kCrouched
// is left, while y keeps the bob. The left arm is not touched.
void HoldBall(Stance& stance, float) {
  stance.hips.x = 0;
  stance.hips.z = 0.03f;
  stance.rightArm = arm::kOffering.At({0.2f, 0.98f, 0.28f}).Wrist({0, -85, -10});
}

Moves Loaded(const std::string& name, const Manner& load) {
  Gait run = Running(kRunSpeed);
  run.lean = 11;
  run.bob = 0.018f;
  return {Still(name, kPlanted, load), GaitClip(name + "Walk", Walking(kWalkSpeed), load),
          GaitClip(name + "Run", run, load)};
}

// Speeds up to 1.6 walk and those from 2.6 run. Four clips are thus named "Walk" and three "Run",
// and the speed beside each tells them apart.
std::vector<BlendPoint> Gaits(bool boy) {
  std::vector<BlendPoint> points;
  for (const float speed : {0.1f, 0.5f, 1.0f, 1.6f, 2.6f, 4.0f, 6.0f}) {
    const bool running = speed > 2;
    Gait gait = running ? Running(speed) : Walking(speed);
    if (boy) {
      gait.track = 0.08f;
      gait.hipRoll = 1;
      gait.grip = 0.7f;
    }
    points.push_back({speed, GaitClip(running ? "Run" : "Walk", gait)});
  }
  return points;
}

}  // namespace

// The packs count from 0 in the order listed, and the first call bakes all four. Past 3, at()
// throws std::out_of_range; so does a negative pack, which the cast turns into a huge index.
const Moves& Pack(int pack) {
  static const std::vector<Moves> packs{Classic(), Cheerful(), Elegant(), Tough()};
  return packs.at(static_cast<std::size_t>(pack));
}

// No run is given here, so that pointer stays null and callers must allow for it.
const Moves& Crouching() {
  static const Moves moves{Idle("Crouch", kCrouched, kCrouched.Chest({18, 4, 0})),
                           GaitClip("CrouchWalk", Sneaking())};
  return moves;
}

const Moves& Carrying() {
  static const Moves moves = Loaded("Carry", CradleBody);
  return moves;
}

const Moves& Dragging() {
  static const Moves moves{Still("Drag", kBraced, HaulBody),
                           GaitClip("DragWalk", Walking(-kDragSpeed), HaulBody)};
  return moves;
}

const Moves& Holding() {
  static const Moves moves = Loaded("Hold", HoldBall);
  return moves;
}

const Moves& HoldingCrouched() {
  static const Moves moves{Still("HoldCrouch", kCrouched, HoldBall),
                           GaitClip("HoldCrouchWalk", Sneaking(), HoldBall)};
  return moves;
}

const ClipPtr& StudentIdle(bool boy) {
  static const ClipPtr girls = Idle("Idle", kOnLeft, kOnRight);
  static const ClipPtr boys =
      Idle("Idle", kPlanted.Arms(arm::kRelaxed.Grip(0.6f)),
           kPlanted.Arms(arm::kRelaxed.Grip(0.6f)).Hips({0.02f, -0.016f, 0}, {0, -3, 1}).Chest({2, 3, -2}));
  return boy ? boys : girls;
}

// The first call bakes both sets, 14 clips, whichever is asked for.
const std::vector<BlendPoint>& StudentGaits(bool boy) {
  static const std::vector<BlendPoint> girls = Gaits(false);
  static const std::vector<BlendPoint> boys = Gaits(true);
  return boy ? boys : girls;
}

const ClipPtr& Stroll() {
  static const ClipPtr clip = GaitClip("Walk", Walking(kStrollSpeed));
  return clip;
}

}  // namespace content::clips
