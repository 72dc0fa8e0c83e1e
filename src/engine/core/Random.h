#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

// Random numbers that come out the same from the same seed on every machine. Generators of art and effects
// keep streams of their own, so that a change of looks never changes how a day plays out.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : _state(seed) {}

  // From 0 up to but not including 1.
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From `low` to `high`, both included.
  int Between(int low, int high);
  Vec3 InsideUnitSphere();

  // One entry of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Between(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

// The one stream that the rules of play draw from.
class Random final : public Service, public RandomStream {
 public:
  explicit Random(Engine& engine);
};

}  // namespace engine
