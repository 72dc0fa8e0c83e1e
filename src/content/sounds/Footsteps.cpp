// Steps: a heel, then a toe, each time a little different.
#include <array>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"
#include "engine/core/Random.h"

namespace content {
namespace {

using synth::Layered;
using enum synth::Wave;

// AddFootsteps reads clips 0 to 5 by index, so fewer than six would run past the end of its
// vector.
constexpr int kStepsPerGround = 6;

AudioClipPtr Step(Ground ground, RandomStream& random) {
  // One factor scales the layers together, so a step shifts as a whole: the 175 hertz knock on
  // wood starts between about 149 and 207.
  const float tone = random.Range(0.85f, 1.18f);
  const float toe = random.Range(0.04f, 0.065f);
  switch (ground) {
    case Ground::kGrass:
      return Layered("GrassStep", 0.45f,
                     {{kSine, 0, 0.08f, 110 * tone, 60, 0.6f},
                      {kWideNoise, 0, 0.13f, 2600 * tone, 4200, 0.5f, 0.025f, 70, 0.4f},
                      {kWideNoise, toe, 0.15f, 4800 * tone, 3000, 0.3f, 0.03f, 55, 0.4f}});
    case Ground::kWood:
      return Layered("WoodStep", 0.7f,
                     {{kSine, 0, 0.14f, 175 * tone, 130 * tone},
                      {kNarrowNoise, 0, 0.1f, 480 * tone, 420 * tone, 0.8f},
                      {kNarrowNoise, toe, 0.07f, 820 * tone, 700 * tone, 0.4f}});
    case Ground::kHard:
      // Hard ground uses the return after the switch, so the function ends in a clip on that path
      // too.
      break;
  }
  return Layered("HardStep", 0.65f,
                 {{kSine, 0, 0.06f, 150 * tone, 80, 0.7f},
                  {kNarrowNoise, 0, 0.05f, 1500 * tone, 1150 * tone},
                  {kWideNoise, toe, 0.06f, 2600 * tone, 1800, 0.3f}});
}

std::vector<AudioClipPtr> Steps(Ground ground) {
  // Seeded by the ground, so its six steps are the same on every run. The stream is passed on by
  // reference; a new one for each step would make all six alike.
  RandomStream random{static_cast<std::uint64_t>(ground)};
  std::vector<AudioClipPtr> steps;
  for (int i = 0; i < kStepsPerGround; ++i) steps.push_back(Step(ground, random));
  return steps;
}

}  // namespace

std::vector<AudioClipPtr> Footsteps(Ground ground) {
  // In the order of Ground, which is the index.
  static const std::array steps{Steps(Ground::kHard), Steps(Ground::kGrass), Steps(Ground::kWood)};
  return steps[static_cast<std::size_t>(ground)];
}

}  // namespace content
