#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace game {

// Footsteps that sound like the ground they fall on. Each list holds at least two clips.
class WalkAudio final : public Component {
 public:
  void Start() override;
  void OnAnimationEvent(std::string_view name) override;

  // One step.
  void Walk();
  // Looks at what is underfoot. In mid-air, or on something unknown, the last ground still counts.
  void Footstep();

  Ref<AudioSource> _audioSource;
  std::vector<AudioClipPtr> _defaultWalk;
  std::vector<AudioClipPtr> _grassWalk;
  std::vector<AudioClipPtr> _woodWalk;
  // "Default", "Grass" or "Wood"; empty until some ground has been found.
  std::string Floor;
  int WalkInt = 0;

 private:
  void Choose(const std::vector<AudioClipPtr>& steps, float volume);
};

}  // namespace game
