/*
 * Finds a clip by name and plays it over its owner's objects. Play fills the channel list and a
 * first pose, binds the channels and starts easing out of the pose it finds. Step then samples,
 * eases, writes and raises events, in that order.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kTakeoverSeconds = 0.15f;

}  // namespace

ClipPtr ClipPlayer::Find(std::string_view name) const {
  for (const ClipPtr& clip : clips) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
  const ClipPtr clip = Find(name);
  return clip ? clip->length : 0;
}

bool ClipPlayer::Play(std::string_view name) {
  const ClipPtr clip = Find(name);
  if (!clip) {
    LogWarning(Owner().Name() + " has no clip \"" + std::string{name} + "\"");
    return false;
  }
  _playing = clip;
  _time = 0;
  _channels.clear();
  _pose.clear();
  for (const Track& track : clip->tracks) {
    _channels.push_back(track.channel);
    _pose.push_back(track.keys.front().value);
  }
  // The binding only views _channels, so every refill needs a new Bind.
  _binding.Bind(Owner(), _channels);
  _takeover.Begin(_binding, _pose, kTakeoverSeconds);
  return true;
}

void ClipPlayer::Step(float seconds) {
  if (!_playing) return;
  // Held here because Stop lets go of _playing. Stopping comes before the events, so a clip that a
  // listener starts keeps running.
  const ClipPtr clip = _playing;
  const float before = std::exchange(_time, _time + seconds);
  const float time = clip->loops && clip->length > 0 ? std::fmod(_time, clip->length) : _time;
  for (std::size_t slot = 0; slot < _pose.size(); ++slot) _pose[slot] = Sample(clip->tracks[slot], time);
  _takeover.Apply(_pose, _channels, seconds);
  _binding.Write(_pose);
  if (!clip->loops && _time >= clip->length) Stop();
  RaiseEvents(*clip, before, _time, Owner());
}

}  // namespace engine
