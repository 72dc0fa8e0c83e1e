// Walks and runs, made from a few measures so that a planted foot always moves back at the ground's speed.
#pragma once

#include <functional>
#include <string>

#include "content/clips/Stance.h"
#include "engine/animation/AnimationClip.h"

namespace content {

// Metres, seconds and degrees. A cycle is two steps and begins as the left foot lands.
struct Gait {
  // Negative goes backward.
  float speed;
  float cycleSeconds;
  // The part of a cycle for which each foot is down. Under a half, she leaves the ground between steps.
  float contact;

  float footLift;
  // From the body's centre line to each foot.
  float track = 0.06f;
  // How far the hips are lowered, and how far they rise and fall, and move from side to side, around that.
  float sink;
  float bob;
  float sway;
  float hipTurn = 6;
  float hipRoll = 2.5f;
  float lean;

  float armSwing;
  float elbowBend;
  float armsOut = 13;
  float grip = 0.35f;
};

// An everyday walk and run at any speed.
Gait Walking(float speed);
Gait Running(float speed);

// Changes each frame of a gait, to give it a manner or to keep the hands busy. `beat` swings from 1, as the
// left foot lands, to -1 as the right does.
using Manner = std::function<void(Stance& stance, float beat)>;

// Raises "Walk" at every footfall, and "CallLeftFootprint" or "CallRightFootprint" once that foot is down.
ClipPtr GaitClip(std::string name, const Gait& gait, const Manner& manner = nullptr);

}  // namespace content
