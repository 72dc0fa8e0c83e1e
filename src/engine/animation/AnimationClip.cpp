/*
 * Builds up a clip from keyed values. Each of the chained calls appends one track and returns the
 * clip, and MakeTrack widens every kind of key to a Vec4, so that one track type serves them all.
 * Share copies the clip as it stands, so tracks added afterwards do not reach the copy.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Pose.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Property = Channel::Property;

// Keys are copied in the order given, so the caller must have them sorted by time. An empty list
// is refused because readers take the first key unasked, as FirstKeys in the animator does.
template <class Value, class Convert>
Track MakeTrack(Channel channel, const std::vector<Keyframe<Value>>& keys, Ease ease, Convert convert) {
  if (keys.empty()) Fail("A track needs at least one key");
  Track track{std::move(channel), {}, ease};
  for (const auto& key : keys) track.keys.push_back({key.time, convert(key.value)});
  return track;
}

Vec4 Widen(const Vec3& value) { return {value, 0}; }

}  // namespace

AnimationClip& AnimationClip::Move(std::string path, const std::vector<Keyframe<Vec3>>& positions,
                                   Ease ease) {
  tracks.push_back(MakeTrack({std::move(path), Property::kPosition}, positions, ease, Widen));
  return *this;
}

// Each key becomes a rotation on its own, which forgets whole turns: a full turn from one key to
// the next would show no movement, so it needs keys in between.
AnimationClip& AnimationClip::Turn(std::string path, const std::vector<Keyframe<Vec3>>& angles, Ease ease) {
  tracks.push_back(MakeTrack({std::move(path), Property::kRotation}, angles, ease,
                             [](const Vec3& value) { return Pack(Euler(value)); }));
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, const std::vector<Keyframe<Vec3>>& scales, Ease ease) {
  tracks.push_back(MakeTrack({std::move(path), Property::kScale}, scales, ease, Widen));
  return *this;
}

AnimationClip& AnimationClip::Drive(std::string path, FloatSetter setter,
                                    const std::vector<Keyframe<float>>& values, Ease ease) {
  tracks.push_back(MakeTrack({std::move(path), Property::kFloat, setter}, values, ease, [](float value) {
    return Vec4{value, 0, 0, 0};
  }));
  return *this;
}

ClipPtr AnimationClip::Share() const { return std::make_shared<const AnimationClip>(*this); }

}  // namespace engine
