// What an animator plays, and when. Each layer lists its states by priority and plays the first whose
// conditions all hold, so any state can be reached from any other and the last one is the default.
//
//   MakeController({{.states = {{.clip = close, .when = {Is("Close")}}, {.clip = open}}}});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// Holds while a parameter lies within [least, most]. A bool counts as 0 or 1.
struct Condition {
  std::string parameter;
  float least;
  float most;
};

Condition Is(std::string flag);
Condition IsNot(std::string flag);
Condition Equals(std::string parameter, int value);
Condition AtLeast(std::string parameter, float value);

struct BlendPoint {
  float at;
  ClipPtr clip;
};

struct AnimatorState {
  // With neither a clip nor a blend the state lets the layers below show through.
  ClipPtr clip = nullptr;
  std::vector<Condition> when = {};
  // Seconds over which it takes over from whatever was playing.
  float fade = 0.2f;
  float speed = 1;
  // Once begun it gives way only to the states above it until its clip is over. A trigger's state needs this.
  bool playsOut = false;
  // In place of `clip`: loops that keep in step, mixed by a parameter. Past the last point they speed up.
  std::string blendBy = {};
  std::vector<BlendPoint> blend = {};
};

struct AnimatorLayer {
  // When none of them holds, the layer plays nothing.
  std::vector<AnimatorState> states;
  float weight = 1;
  // Its clips are offsets on top of the layers below, rather than replacing them.
  bool additive = false;
  // The paths that it may move. Empty allows all.
  std::vector<std::string> mask = {};
};

// Immutable once made, and shared by any number of animators.
struct AnimatorController {
  int ParameterIndex(std::string_view name) const;

  std::vector<AnimatorLayer> layers;
  // Every parameter that a state reads, and those that only the game reads back.
  std::vector<std::string> parameters;
  // Every channel that any clip drives: the layout of a pose.
  std::vector<Channel> channels;
  // Seconds over which an animator that is switched back on eases out of the pose that it finds.
  float resumeFade = 0;

  // The states with their names resolved, by layer and state.
  struct Motion {
    const AnimationClip* clip;
    float at;
    // For each track, its place in a pose, or -1 where the layer's mask hides it.
    std::vector<int> slots;
  };
  struct ResolvedState {
    std::vector<Motion> motions;
    std::vector<int> conditionParameters;
    int blendParameter = -1;
  };
  std::vector<std::vector<ResolvedState>> resolved;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

ControllerPtr MakeController(std::vector<AnimatorLayer> layers, std::vector<std::string> otherParameters = {},
                             float resumeFade = 0);
// Plays the clip from its start each time the object is shown, or when the animator is first switched on.
ControllerPtr PlayOnShow(ClipPtr clip);
// Plays `on` while the flag is set and `off` otherwise. For a door, two one-key clips and a long fade will
// do.
ControllerPtr PlayByFlag(std::string flag, ClipPtr off, ClipPtr on, float fade = 0.2f);

}  // namespace engine
