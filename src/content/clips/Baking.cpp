/*
 * Samples stances over time, solves each into bone rotations and stores them as a clip's tracks.
 * Once and Loop hand Bake a function that asks Flow for the stance at a moment; Loop adds
 * breathing to it, and Sway is a Loop of two keys. Flow treats a stance as a row of plain numbers
 * and runs a smooth curve through each, then lifts the feet that step. Keys must be in order of
 * time, with the first at 0.
 */
#include "content/clips/Baking.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/animation/Pose.h"

namespace content {
namespace {

constexpr float kFramesPerSecond = 24;
// A sprint's whole cycle is over in half a second, and still needs this many.
constexpr int kLeastFrames = 32;
constexpr float kBreathSeconds = 3.2f;
constexpr float kBreathDegrees = 1.1f;
constexpr float kStepLiftPerMetre = 0.35f;
constexpr float kHighestStep = 0.09f;

// Every number of a stance, so that they can all be interpolated alike.
using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

// The slope at a key: flat at a peak or a hold, otherwise the harmonic mean of the slopes on either side.
float Tangent(float before, float after) {
  // Slopes of 2 and 6 give 3. The result is less than twice the smaller slope, which keeps the
  // curve from overshooting, and the sign test also keeps the divisor from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Beyond either end the slopes are zero, so motion starts and stops at rest. In a loop this makes
// both sides of the seam meet at a standstill.
Numbers SlopesAfter(const StanceKeys& keys, std::ptrdiff_t index) {
  Numbers slopes{};
  if (index < 0 || index + 1 >= std::ssize(keys)) return slopes;
  // The cast works on raw bytes, so a Stance must hold nothing but floats; an int or a flag in it
  // would be blended as a meaningless number.
  const auto from = std::bit_cast<Numbers>(keys[index].value);
  const auto to = std::bit_cast<Numbers>(keys[index + 1].value);
  // Two keys at the same time would divide by zero here, so times must strictly rise.
  const float seconds = keys[index + 1].time - keys[index].time;
  for (std::size_t number = 0; number < slopes.size(); ++number)
    slopes[number] = (to[number] - from[number]) / seconds;
  return slopes;
}

// Applies when the foot is at height 0 in both keys. A step of 0.1 rises 0.035 at its middle, one
// longer than about 0.26 stops at 0.09, and a foot that stays put does not rise.
float StepLift(const Leg& from, const Leg& to, float fraction) {
  if (from.foot.y != 0 || to.foot.y != 0) return 0;
  return std::min(Distance(from.foot, to.foot) * kStepLiftPerMetre, kHighestStep) * std::sin(fraction * kPi);
}

Stance Flow(const StanceKeys& keys, float time) {
  // This also guarantees that the search below stops while a next key still exists.
  if (time >= keys.back().time) return keys.back().value;
  std::ptrdiff_t index = 0;
  while (keys[index + 1].time <= time) ++index;
  const Keyframe<Stance>& from = keys[index];
  const Keyframe<Stance>& to = keys[index + 1];
  const float seconds = to.time - from.time;
  const float done = (time - from.time) / seconds;
  const float left = 1 - done;

  const Numbers before = SlopesAfter(keys, index - 1);
  const Numbers during = SlopesAfter(keys, index);
  const Numbers after = SlopesAfter(keys, index + 1);
  auto numbers = std::bit_cast<Numbers>(from.value);
  for (std::size_t number = 0; number < numbers.size(); ++number) {
    // A cubic curve: the first term carries the number from one key to the next, and the other two
    // bend it to the slopes at the keys and vanish at both. From 0 to 10 with flat ends, a quarter
    // of the way gives 1.56.
    numbers[number] += seconds * (during[number] * done * done * (3 - 2 * done) +
                                  Tangent(before[number], during[number]) * done * left * left -
                                  Tangent(during[number], after[number]) * done * done * left);
  }
  auto stance = std::bit_cast<Stance>(numbers);
  stance.leftLeg.foot.y += StepLift(from.value.leftLeg, to.value.leftLeg, done);
  stance.rightLeg.foot.y += StepLift(from.value.rightLeg, to.value.rightLeg, done);
  return stance;
}

// A bone that never moves needs only one key.
void DropRepeats(Track& track) {
  // Each key is compared with the first, not with its neighbour, so a slow drift is kept.
  const Vec4 first = track.keys.front().value;
  const auto same = [&](const Keyframe<Vec4>& key) { return glm::length(key.value - first) < 1e-5f; };
  if (std::all_of(track.keys.begin(), track.keys.end(), same)) track.keys = {track.keys.front()};
}

}  // namespace

// Tracks follow the skeleton's order, with the hips' position last; the loop below fills them by
// that order.
AnimationClip Bake(std::string name, float length, bool loops, const std::function<Stance(float)>& stanceAt,
                   const Transform& placement) {
  AnimationClip clip{std::move(name), length, loops};
  for (int bone = 0; bone < kPosedBoneCount; ++bone) {
    clip.tracks.push_back({{std::string{kSkeleton[bone].name}, Channel::Property::kRotation}, {}});
  }
  clip.tracks.push_back({{std::string{BoneName(Bone::kHips)}, Channel::Property::kPosition}, {}});

  // 4.3 seconds need 104 frames and so get 105 keys, as both ends are written; half a second would
  // need 12 and gets 32.
  const int frames = std::max(static_cast<int>(std::ceil(length * kFramesPerSecond)), kLeastFrames);
  for (int frame = 0; frame <= frames; ++frame) {
    const float time = length * static_cast<float>(frame) / static_cast<float>(frames);
    BonePose pose = Solve(stanceAt(time));
    // Placement touches the hips alone, and the other bones are carried along with them.
    Quat& pelvis = pose.rotations[Index(Bone::kHips)];
    pelvis = placement.rotation * pelvis;
    for (int bone = 0; bone < kPosedBoneCount; ++bone)
      clip.tracks[bone].keys.push_back({time, Pack(pose.rotations[bone])});
    clip.tracks.back().keys.push_back({time, {placement.Apply(pose.hips), 0}});
  }
  for (Track& track : clip.tracks) DropRepeats(track);
  return clip;
}

ClipPtr Once(std::string name, const StanceKeys& keys, std::vector<AnimationEvent> events) {
  AnimationClip clip =
      Bake(std::move(name), keys.back().time, false, [&](float time) { return Flow(keys, time); });
  clip.events = std::move(events);
  return clip.Share();
}

ClipPtr Loop(std::string name, float length, StanceKeys keys, const Transform& placement) {
  keys.push_back({length, keys.front().value});
  // A whole number of breaths, so that the loop closes: 4.2 seconds hold one, and a loop shorter
  // than 1.6 holds none.
  const float breaths = std::round(length / kBreathSeconds);
  const auto stanceAt = [&](float time) {
    Stance stance = Flow(keys, time);
    const float breath = std::sin(2 * kPi * breaths * time / length) * kBreathDegrees;
    stance.chest.x -= breath;
    stance.head.x += breath / 2;
    return stance;
  };
  return Bake(std::move(name), length, true, stanceAt, placement).Share();
}

ClipPtr Sway(std::string name, float length, const Stance& first, const Stance& second) {
  return Loop(std::move(name), length, {{0, first}, {length / 2, second}});
}

void Alternate(StanceKeys& keys, float from, float until, float beat, const Stance& first,
               const Stance& second) {
  // The half beat keeps rounding from adding a key right at `until`. The beat must be positive,
  // and `from` must lie after the last key already there.
  for (int count = 0; from + beat * (static_cast<float>(count) + 0.5f) < until; ++count) {
    keys.push_back({from + beat * static_cast<float>(count), count % 2 == 0 ? first : second});
  }
}

}  // namespace content
