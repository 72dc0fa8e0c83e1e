// Sampling and blending as plain functions over buffers, and the binding of such a buffer to objects.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

// One value for each of a list of channels.
using Pose = std::vector<Vec4>;

inline Vec4 Pack(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat Unpack(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

// Before the first key and after the last, the track holds. Rotations come back not quite of unit length.
Vec4 Sample(const Track& track, float time);
Vec4 Blend(Channel::Property property, const Vec4& from, const Vec4& to, float fraction);

// The weighted sum of the clips that one layer is playing.
struct Mix {
  void Clear(std::size_t channelCount);
  // `slots` gives each track's channel, or -1 to leave it out.
  void Add(const AnimationClip& clip, std::span<const int> slots, float time, float weight);

  Pose sums;
  std::vector<float> weights;
};

void Override(Pose& pose, const Mix& mix, std::span<const Channel> channels, float weight);
void AddOnTop(Pose& pose, const Mix& mix, std::span<const Channel> channels, float weight);

// Sends `target` the clip's events in [from, to), in seconds since the clip began, however often it looped.
void RaiseEvents(const AnimationClip& clip, float from, float to, Object& target);

// The objects that a list of channels drives below one root. A path that leads nowhere drives nothing.
class PoseBinding {
 public:
  // The channels must outlive the binding.
  void Bind(Object& root, std::span<const Channel> channels);
  // The transforms as they stand. Floats cannot be read back and keep the value that `pose` has.
  void Read(Pose& pose) const;
  void Write(const Pose& pose) const;

 private:
  std::span<const Channel> _channels;
  std::vector<Ref<Object>> _targets;
};

// Eases out of the pose in which the objects were found, so that taking them over shows no jump.
class Takeover {
 public:
  void Begin(const PoseBinding& binding, const Pose& fallback, float seconds);
  void Apply(Pose& pose, std::span<const Channel> channels, float deltaSeconds);

 private:
  Pose _found;
  float _seconds = 0;
  float _left = 0;
};

}  // namespace engine
