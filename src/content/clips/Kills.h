// The clips in which two bodies must meet. Both halves of a pair share their key times.
#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace content::clips {

struct PairedClips {
  ClipPtr roviz;
  ClipPtr victim;
};

// From behind first, then the three from the front.
const std::vector<PairedClips>& KnifeKills();
// Variants 1 to 3, in order.
const std::vector<PairedClips>& ChainsawKills();
// Heaving a dragged body, which lies half a metre ahead, round and into the sea behind her.
const PairedClips& Throw();
// The body that lies across her arms.
const ClipPtr& Carried();
// Her arms with the chainsaw held ready in both hands, for walking about with it: "Chainsaw".
const ClipPtr& HoldingChainsaw();

}  // namespace content::clips
