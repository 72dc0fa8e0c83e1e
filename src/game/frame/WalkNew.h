#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game {

// Footsteps from one set of clips, whatever the ground. The next clip is drawn a moment after each step.
class WalkNew final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnAnimationEvent(std::string_view name) override;

  // One step.
  void Walk();

  Ref<AudioSource> WalkSound;
  AudioClipPtr WalkS1;
  AudioClipPtr WalkS3;
  AudioClipPtr WalkS4;
  AudioClipPtr WalkS5;
  AudioClipPtr WalkS6;
  AudioClipPtr WalkS7;
  // The clip of the next step, from 1 to 8.
  int WalkInt = 1;

 private:
  Sequence DrawNextStep();
};

}  // namespace game
