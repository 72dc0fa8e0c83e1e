#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Pose.h"

namespace engine {

// Where one layer of one animator has got to: the state that it is in and those still fading out.
class LayerPlayback {
 public:
  // The stretch of a clip that one step covered, for its events.
  struct Stretch {
    const AnimationClip* clip = nullptr;
    float from = 0;
    float to = 0;
  };

  LayerPlayback(const AnimatorController& controller, std::size_t layer);

  // Moves to the first state whose conditions hold. Returns it if it was newly entered.
  const AnimatorController::ResolvedState* Choose(std::span<const float> parameters);
  Stretch Advance(std::span<const float> parameters, float seconds);
  // Lays what it is playing over `pose`. `scratch` saves allocating.
  void Apply(std::span<const float> parameters, Pose& pose, Mix& scratch) const;
  void Restart() { _playing.clear(); }

  // A state is waiting for its clip to end, so the choice may change with no parameter changing.
  bool IsPlayingOut() const;
  // The clip that counts most in the current state, or null.
  const AnimationClip* CurrentClip(std::span<const float> parameters) const;

  float weight;

 private:
  static constexpr int kNoState = -1;

  struct Playing {
    int state;
    // In lengths of its clip.
    float progress;
    float share;
  };

  bool Holds(int state, std::span<const float> parameters) const;
  void Fade(float seconds);

  const AnimatorLayer* _layer;
  const std::vector<AnimatorController::ResolvedState>* _resolved;
  std::span<const Channel> _channels;
  // The current state is last.
  std::vector<Playing> _playing;
  float _fadeSeconds = 0;
};

}  // namespace engine
