#include "content/clips/Gait.h"

#include <cmath>

#include "content/clips/Baking.h"

namespace content {
namespace {

// Foot pitch per metre of the stride, as the heel lands and as the toes leave.
constexpr float kLandingPitch = -24;
constexpr float kLeavingPitch = 68;
// The parts of a foot's time on the ground by which it lies flat, and from which its heel rises.
constexpr float kFlatBy = 0.2f;
constexpr float kHeelRisesFrom = 0.5f;
// A foot lands nearer the body than it leaves, since the rising heel lengthens the leg behind.
constexpr float kShareAhead = 0.44f;
// How much of the ground's speed a foot keeps as it leaves, and has regained as it lands.
constexpr float kFollowThrough = 0.55f;
constexpr float kPrintDelay = 0.06f;

bool IsRun(const Gait& gait) { return gait.contact < 0.5f; }
float Smooth(float fraction) { return glm::smoothstep(0.0f, 1.0f, fraction); }

// `phase` is 0 as this foot lands.
Leg LegAt(const Gait& gait, float phase) {
  const float stride = gait.speed * gait.cycleSeconds * gait.contact;
  const float ahead = stride * (stride > 0 ? kShareAhead : 1 - kShareAhead);
  // Backing up, it is the toes that land and the heel that leaves.
  const float landing =
      stride > 0 ? kLandingPitch * stride * (IsRun(gait) ? 0.3f : 1) : -kLeavingPitch * stride / 2;
  const float leaving = stride > 0 ? kLeavingPitch * stride : -kLandingPitch * stride;

  if (phase < gait.contact) {
    const float done = phase / gait.contact;
    const float heelRise = Clamp01((done - kHeelRisesFrom) / (1 - kHeelRisesFrom));
    return {{gait.track, 0, ahead - stride * done},
            landing * (1 - Smooth(done / kFlatBy)) + leaving * heelRise * heelRise,
            3};
  }
  const float done = (phase - gait.contact) / (1 - gait.contact);
  const float drift = -gait.speed * gait.cycleSeconds * (1 - gait.contact) * kFollowThrough;
  const float along = ahead - stride * (1 - Smooth(done)) + drift * done * (1 - done) * (1 - 2 * done);
  // The foot is highest early in its swing, behind the body.
  const float arc = std::sin(kPi * std::pow(done, 0.8f));
  const float trail = IsRun(gait) ? 55 * std::sin(kPi * Clamp01(done * 1.4f)) : 0;
  return {{gait.track, gait.footLift * std::max(arc, 0.0f), along},
          Lerp(leaving, landing, Smooth(done)) + trail,
          3};
}

Arm ArmAt(const Gait& gait, float forward) {
  const float trailing = gait.elbowBend * 0.2f;
  const float bend = gait.elbowBend + (forward + 1) * gait.armSwing * 0.3f;
  return Swung(forward * gait.armSwing - trailing, bend, gait.armsOut).Grip(gait.grip);
}

Stance StanceAt(const Gait& gait, float phase, const Manner& manner) {
  const auto wave = [&](float cycles, float peak) { return std::cos(2 * kPi * cycles * (phase - peak)); };
  const float beat = wave(1, IsRun(gait) ? -0.12f : 0) * (gait.speed < 0 ? -1.0f : 1.0f);
  const float overLeft = wave(1, gait.contact / 2);
  // A walker is lowest with both feet down; a runner with her weight on one.
  const float dip = wave(2, IsRun(gait) ? gait.contact * 0.4f : 0.02f);

  Stance stance =
      Stance{}
          .Hips({-gait.sway * overLeft, -gait.sink - gait.bob * dip, 0},
                {gait.lean * 0.6f, gait.hipTurn * beat, -gait.hipRoll * overLeft})
          .Chest({gait.lean * 0.4f + dip, -gait.hipTurn * 2 * beat, gait.hipRoll * 1.3f * overLeft})
          .Head({-gait.lean * 0.75f - dip, gait.hipTurn * beat, -gait.hipRoll * 0.3f * overLeft})
          .Left(ArmAt(gait, -beat))
          .Right(ArmAt(gait, beat))
          .Legs(LegAt(gait, glm::fract(phase)), LegAt(gait, glm::fract(phase + 0.5f)));
  if (manner) manner(stance, beat);
  return stance;
}

}  // namespace

Gait Walking(float speed) {
  const float effort = std::abs(speed) / 1.5f;
  return {.speed = speed,
          .cycleSeconds = 1.2f - 0.4f * effort,
          .contact = 0.62f - 0.07f * effort,
          .footLift = 0.02f + 0.025f * effort,
          .sink = 0.006f + 0.023f * effort,
          .bob = 0.018f * effort,
          .sway = 0.014f,
          .hipTurn = 6 * effort,
          .lean = 3 * effort,
          .armSwing = 22 * effort,
          .elbowBend = 14};
}

Gait Running(float speed) {
  constexpr float kStride = 0.68f;
  const float cycleSeconds = 0.74f - 0.03f * speed;
  return {.speed = speed,
          .cycleSeconds = cycleSeconds,
          .contact = kStride / (speed * cycleSeconds),
          .footLift = 0.08f + 0.028f * speed,
          .track = 0.055f,
          .sink = 0.04f,
          .bob = 0.028f,
          .sway = 0.008f,
          .hipTurn = 8,
          .lean = 3 + 2.2f * speed,
          .armSwing = 18 + 4.5f * speed,
          .elbowBend = 76,
          .grip = 0.85f};
}

ClipPtr GaitClip(std::string name, const Gait& gait, const Manner& manner) {
  const float length = gait.cycleSeconds;
  AnimationClip clip =
      Bake(std::move(name), length, true, [&](float time) { return StanceAt(gait, time / length, manner); });
  clip.events = {{0, "Walk"},
                 {length * kPrintDelay, "CallLeftFootprint"},
                 {length * 0.5f, "Walk"},
                 {length * (0.5f + kPrintDelay), "CallRightFootprint"}};
  return clip.Share();
}

}  // namespace content
