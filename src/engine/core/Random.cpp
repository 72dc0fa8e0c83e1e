/*
 * Draws floats, whole numbers and points from one 64-bit state, so equal seeds and equal calls
 * give equal results.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

// SplitMix64: any seed is a good one, and the whole state is one number.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Between(int low, int high) {
  // An empty or single-value range returns low without drawing, so the stream stays where it was.
  return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Random::Random(Engine& engine) : Service(engine), RandomStream(engine.Config().seed) {}

}  // namespace engine
