// Standing, walking and running, with and without a load.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimatorController.h"

namespace content::clips {

struct Moves {
  ClipPtr idle;
  ClipPtr walk;
  // Null where she cannot run.
  ClipPtr run = nullptr;
};

// Roviz's, at the speeds that her controller moves her.
const Moves& Pack(int pack);
const Moves& Crouching();
const Moves& Carrying();
const Moves& Dragging();
// With the ball. Her hips stay dead ahead of her root, for that is the way that it is thrown.
const Moves& Holding();
const Moves& HoldingCrouched();

const ClipPtr& StudentIdle(bool boy);
// From a shuffle to a sprint, by metres a second.
const std::vector<BlendPoint>& StudentGaits(bool boy);
// An unhurried walk at 1 m/s.
const ClipPtr& Stroll();

}  // namespace content::clips
