#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Object.h"

namespace engine {

// The named-clip player: plays one of its clips on request, over whatever an animator does, and never by
// itself. Switched off it stands still, and a clip that was under way still counts as playing.
class ClipPlayer final : public Component {
 public:
  explicit ClipPlayer(std::vector<ClipPtr> library = {}) : clips(std::move(library)) {}

  // From its start. False, with a warning, for a name that it does not have.
  bool Play(std::string_view name);
  void Stop() { _playing = nullptr; }
  // Until the clip ends or is stopped.
  bool IsPlaying() const { return _playing != nullptr; }
  // In seconds; 0 for a name that it does not have.
  float ClipLength(std::string_view name) const;

  // The main loop does this for every live player.
  void Step(float seconds);

  std::vector<ClipPtr> clips;

 private:
  ClipPtr Find(std::string_view name) const;

  ClipPtr _playing;
  float _time = 0;
  std::vector<Channel> _channels;
  PoseBinding _binding;
  Pose _pose;
  Takeover _takeover;
};

}  // namespace engine
