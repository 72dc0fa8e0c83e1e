// Turns stances into clips.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/clips/Stance.h"
#include "engine/animation/AnimationClip.h"

namespace content {

using StanceKeys = std::vector<Keyframe<Stance>>;

// Solves the stance at each frame. `placement` then moves the whole figure within its root's space.
AnimationClip Bake(std::string name, float length, bool loops,
                   const std::function<Stance(float time)>& stanceAt, const Transform& placement = {});

// Both flow through the keys without overshooting, so what is the same in two keys stays still between them,
// and a foot that moves along the ground steps rather than slides. The first key is at time 0.
// This one ends on its last key.
ClipPtr Once(std::string name, const StanceKeys& keys, std::vector<AnimationEvent> events = {});
// This one returns to its first key at `length`, and breathes.
ClipPtr Loop(std::string name, float length, StanceKeys keys, const Transform& placement = {});
// Goes to and fro between two stances.
ClipPtr Sway(std::string name, float length, const Stance& first, const Stance& second);

// Adds keys that alternate between two stances, one each `beat`, from `from` until before `until`.
void Alternate(StanceKeys& keys, float from, float until, float beat, const Stance& first,
               const Stance& second);

}  // namespace content
