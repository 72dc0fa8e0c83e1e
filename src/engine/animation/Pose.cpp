/*
 * Samples tracks, mixes them by weight, lays the result over a pose and moves poses to and from
 * objects. A slot number means the same channel in a pose, a mix and a binding, so all of them
 * must be built from one channel list. Mix gathers weighted sums, which Override or AddOnTop
 * divides by the gathered weight where it needs an average. Rotations drift from unit length on
 * the way and are normalized only in Write.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {
namespace {

using Property = Channel::Property;

// Also spares sampling the second neighbour of a single clip, which arrives with weight 0.
constexpr float kNegligibleWeight = 1e-4f;

// Each curve keeps 0 and 1 in place, so keys are still met exactly. In the order of the cases,
// 0.25 becomes about 0.16, 0.06, 0.44 and 0.25.
float Eased(Ease ease, float fraction) {
  switch (ease) {
    case Ease::kInOut:
      return fraction * fraction * (3 - 2 * fraction);
    case Ease::kIn:
      return fraction * fraction;
    case Ease::kOut:
      return fraction * (2 - fraction);
    case Ease::kLinear:
      break;
  }
  return fraction;
}

// A rotation has two spellings; only the one nearer to `other` can be averaged with it.
Vec4 Aligned(Property property, const Vec4& value, const Vec4& other) {
  return property == Property::kRotation && glm::dot(value, other) < 0 ? -value : value;
}

// Takes the path one name at a time and gives null at the first that is not found. An empty path
// is the root itself.
Object* Follow(Object& root, std::string_view path) {
  Object* object = &root;
  while (object && !path.empty()) {
    const std::size_t slash = path.find('/');
    object = object->FindBelow(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return object;
}

}  // namespace

Vec4 Sample(const Track& track, float time) {
  const auto& keys = track.keys;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  // Baked keys are evenly spaced, so the first guess is nearly always right.
  const float through = (time - keys.front().time) / (keys.back().time - keys.front().time);
  // The returns above leave at least two keys and a time strictly between the first and last, so
  // neither walk can leave the list. With five keys a second apart from 0, time 2.5 guesses index
  // 2 at once.
  auto index =
      std::min(static_cast<std::size_t>(through * static_cast<float>(keys.size() - 1)), keys.size() - 2);
  while (keys[index].time > time) --index;
  while (keys[index + 1].time <= time) ++index;

  const Keyframe<Vec4>& from = keys[index];
  const Keyframe<Vec4>& to = keys[index + 1];
  const float fraction = Eased(track.ease, (time - from.time) / (to.time - from.time));
  return Blend(track.channel.property, from.value, to.value, fraction);
}

// Without the alignment, halfway between a rotation and its own negation would be the zero vector,
// which has no direction to normalize.
Vec4 Blend(Property property, const Vec4& from, const Vec4& to, float fraction) {
  return from + (Aligned(property, to, from) - from) * fraction;
}

void Mix::Clear(std::size_t channelCount) {
  sums.assign(channelCount, Vec4{0});
  weights.assign(channelCount, 0);
}

void Mix::Add(const AnimationClip& clip, std::span<const int> slots, float time, float weight) {
  if (weight < kNegligibleWeight) return;
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const int slot = slots[index];
    if (slot < 0) continue;
    const Track& track = clip.tracks[index];
    // Aligned with the sum so far, or clips with opposite spellings would cancel out. The first
    // clip meets a zero sum, whose dot product is 0, and goes in as it is.
    sums[slot] += Aligned(track.channel.property, Sample(track, time), sums[slot]) * weight;
    weights[slot] += weight;
  }
}

void Override(Pose& pose, const Mix& mix, std::span<const Channel> channels, float weight) {
  for (std::size_t slot = 0; slot < pose.size(); ++slot) {
    const float share = mix.weights[slot];
    if (share == 0) continue;
    // The average of the clips that drive this channel. If they hold a share of 0.6 and the layer
    // weighs 0.5, the pose moves 0.3 of the way to it.
    const Vec4 value = mix.sums[slot] / share;
    pose[slot] =
        share * weight >= 1 ? value : Blend(channels[slot].property, pose[slot], value, share * weight);
  }
}

void AddOnTop(Pose& pose, const Mix& mix, std::span<const Channel> channels, float weight) {
  for (std::size_t slot = 0; slot < pose.size(); ++slot) {
    const float share = mix.weights[slot];
    if (share == 0) continue;
    if (channels[slot].property == Property::kRotation) {
      // Scaled by easing from no rotation toward the average offset. Multiplied on the right, it
      // turns about the posed joint's own axes.
      const Vec4 offset =
          Blend(Property::kRotation, Pack(kNoRotation), mix.sums[slot] / share, share * weight);
      pose[slot] = Pack(Unpack(pose[slot]) * Unpack(offset));
    } else {
      // The sum already carries the share, so only the layer's weight is left to apply.
      pose[slot] += mix.sums[slot] * weight;
    }
  }
}

void RaiseEvents(const AnimationClip& clip, float from, float to, Object& target) {
  for (const AnimationEvent& event : clip.events) {
    float time = event.time;
    // Moves the event to its first repeat at or after `from`: at 0.2 in a 1 second loop, a step
    // from 3.9 to 4.3 finds it at 4.2.
    if (clip.loops && clip.length > 0) time += std::ceil((from - time) / clip.length) * clip.length;
    // The half-open range gives an event on the border of two steps to the later one alone.
    if (time < from || time >= to) continue;
    // A listener may add components, so the list is walked by index.
    for (std::size_t index = 0; index < target.Components().size() && target.IsActive(); ++index) {
      target.Components()[index]->OnAnimationEvent(event.name);
    }
  }
}

void PoseBinding::Bind(Object& root, std::span<const Channel> channels) {
  _channels = channels;
  _targets.clear();
  for (const Channel& channel : channels) _targets.emplace_back(Follow(root, channel.path));
}

void PoseBinding::Read(Pose& pose) const {
  // Only new slots are zeroed, so floats that the caller put in survive.
  pose.resize(_channels.size(), Vec4{0});
  for (std::size_t slot = 0; slot < _channels.size(); ++slot) {
    const Transform local = _targets[slot] ? _targets[slot]->Local() : Transform{};
    switch (_channels[slot].property) {
      case Property::kPosition:
        pose[slot] = {local.position, 0};
        break;
      case Property::kRotation:
        pose[slot] = Pack(local.rotation);
        break;
      case Property::kScale:
        pose[slot] = {local.scale, 0};
        break;
      case Property::kFloat:
        break;
    }
  }
}

void PoseBinding::Write(const Pose& pose) const {
  for (std::size_t slot = 0; slot < _channels.size(); ++slot) {
    Object* target = _targets[slot].Get();
    if (!target) continue;
    switch (_channels[slot].property) {
      case Property::kPosition:
        target->SetLocalPosition(Vec3{pose[slot]});
        break;
      case Property::kRotation:
        target->SetLocalRotation(Unpack(glm::normalize(pose[slot])));
        break;
      case Property::kScale:
        target->SetLocalScale(Vec3{pose[slot]});
        break;
      case Property::kFloat:
        _channels[slot].setter(*target, pose[slot].x);
        break;
    }
  }
}

void Takeover::Begin(const PoseBinding& binding, const Pose& fallback, float seconds) {
  // The fallback goes in first because Read leaves floats alone; they ease from its values
  // instead.
  _found = fallback;
  binding.Read(_found);
  _seconds = _left = seconds;
}

void Takeover::Apply(Pose& pose, std::span<const Channel> channels, float deltaSeconds) {
  if (_left <= 0) return;
  _left -= deltaSeconds;
  // The share of the found pose that is left: with 0.05 of 0.2 seconds to go, about 0.16. The
  // clamp makes it 0 on a step that overshoots the end.
  const float share = Eased(Ease::kInOut, Clamp01(_left / _seconds));
  for (std::size_t slot = 0; slot < pose.size(); ++slot) {
    pose[slot] = Blend(channels[slot].property, pose[slot], _found[slot], share);
  }
}

}  // namespace engine
