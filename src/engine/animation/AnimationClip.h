// A clip is a set of keyed tracks, each driving one property of one object, and the events that it raises.
//
//   AnimationClip slide{"Show", 0.4f};
//   slide.Move("", {{0, {0, -1, 0}}, {0.4f, {0, 0, 0}}}).Drive("", SetOpacity, {{0, 0}, {0.2f, 1}});
//   object.Add<Animator>(PlayOnShow(slide.Share()));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

using FloatSetter = void (*)(Object& target, float value);

// What a track drives. Transforms are local.
struct Channel {
  enum class Property { kPosition, kRotation, kScale, kFloat };

  // Empty for the animated object itself, else names separated by '/', each searched for below the last.
  std::string path;
  Property property = Property::kPosition;
  FloatSetter setter = nullptr;

  bool operator==(const Channel&) const = default;
};

template <class Value>
struct Keyframe {
  float time;
  Value value;
};

// How a track passes from one key to the next.
enum class Ease { kLinear, kInOut, kIn, kOut };

struct Track {
  Channel channel;
  // In order of time, at least one. A rotation is stored as x, y, z, w and a float in x.
  std::vector<Keyframe<Vec4>> keys;
  Ease ease = Ease::kLinear;
};

// Reaches Component::OnAnimationEvent on the animated object.
struct AnimationEvent {
  float time;
  std::string name;
};

struct AnimationClip;
using ClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimationClip {
  std::string name;
  float length = 0;
  // A clip that does not loop holds its last frame.
  bool loops = false;
  std::vector<Track> tracks = {};
  std::vector<AnimationEvent> events = {};

  AnimationClip& Move(std::string path, const std::vector<Keyframe<Vec3>>& positions,
                      Ease ease = Ease::kInOut);
  // Keys are pitch, yaw and roll; neighbours must be less than half a turn apart.
  AnimationClip& Turn(std::string path, const std::vector<Keyframe<Vec3>>& angles, Ease ease = Ease::kInOut);
  AnimationClip& Scale(std::string path, const std::vector<Keyframe<Vec3>>& scales, Ease ease = Ease::kInOut);
  AnimationClip& Drive(std::string path, FloatSetter setter, const std::vector<Keyframe<float>>& values,
                       Ease ease = Ease::kInOut);

  // An immutable copy for controllers and players.
  ClipPtr Share() const;
};

}  // namespace engine
