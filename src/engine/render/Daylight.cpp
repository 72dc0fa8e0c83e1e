/*
 * Works out a scene's light, sky and haze from its first enabled sun and atmosphere, with defaults
 * for either. The gap between the sun's red and blue places it among three fixed looks, and two
 * neighbours are blended. Colours that the atmosphere sets then replace the blended ones.
 */
#include "engine/render/Daylight.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

// The look that goes with a sun of some warmth: how much redder than blue it is.
struct Hour {
  float warmth;
  Color lit;
  Color shade;
  Color zenith;
  Color horizon;
};
// Kept in order of rising warmth, since HourOf divides by the gaps between neighbours.
constexpr Hour kNoon{0.11f, Rgb(0xFFFFFF), Rgb(0xC2CCEB), Rgb(0x2F86EA), Rgb(0xBDE6FF)};
constexpr Hour kMorning{0.22f, Rgb(0xFFFDFA), Rgb(0xCBC6E8), Rgb(0x6FB2F2), Rgb(0xFDEBE6)};
constexpr Hour kEvening{0.4f, Rgb(0xFFE4C8), Rgb(0xCDB2D2), Rgb(0x7C7BD0), Rgb(0xFFC08F)};

// Red less blue is 0.22, the warmth of kMorning, so a scene without a sun gets that look.
constexpr Color kUsualSunColor{1, 0.93f, 0.78f, 1};
constexpr Vec3 kUsualSunAngles{50, -30, 0};
// The most that the shading light rises for each metre along the ground.
constexpr float kSteepestKey = 0.9f;
// How much of the sun's own colour shows, beyond the hour that it implies.
constexpr float kSunTint = 0.1f;

// A warmth of 0.31 lies halfway from morning to evening, so share is 0.5. Beyond the outer looks
// share leaves 0 to 1: a white sun gives -1.
Hour HourOf(const Color& sun) {
  const float warmth = sun.r - sun.b;
  const Hour& from = warmth < kMorning.warmth ? kNoon : kMorning;
  const Hour& to = warmth < kMorning.warmth ? kMorning : kEvening;
  const float share = (warmth - from.warmth) / (to.warmth - from.warmth);
  return {warmth, Lerp(from.lit, to.lit, share), Lerp(from.shade, to.shade, share),
          Lerp(from.zenith, to.zenith, share), Lerp(from.horizon, to.horizon, share)};
}

// A sun 50 degrees up has a slope of 1.19, which is cut to 0.9, about 42 degrees. One straight
// overhead has no level direction, so -kForward stands in.
Vec3 KeyDirection(const Vec3& toSun) {
  const float run = glm::length(Flat(toSun));
  const Vec3 level = run > 0.01f ? Flat(toSun) / run : -kForward;
  return glm::normalize(level + kUp * std::min(toSun.y / std::max(run, 0.01f), kSteepestKey));
}

template <class T>
const T* FirstLive(const Scene& scene) {
  const std::vector<T*> all = scene.FindAll<T>();
  const auto found = std::ranges::find_if(all, &T::IsEnabled);
  return found == all.end() ? nullptr : *found;
}

}  // namespace

Daylight Daylight::Of(const Scene& scene) {
  const Light* sun = FirstLive<Light>(scene);
  const Color color = sun ? sun->color : kUsualSunColor;
  const float intensity = sun ? sun->intensity : 1;
  const Vec3 toSun = -((sun ? sun->Owner().Rotation() : Euler(kUsualSunAngles)) * kForward);
  const Hour hour = HourOf(color);

  const Atmosphere usualAir;
  const Atmosphere* ownAir = FirstLive<Atmosphere>(scene);
  const Atmosphere& air = ownAir ? *ownAir : usualAir;
  // An intensity of 1.5 brightens only the lit side, while 0.5 dims both. A shade from the
  // atmosphere is not dimmed.
  return {.toSun = toSun,
          .key = KeyDirection(toSun),
          .lit = Lerp(hour.lit, color, kSunTint) * intensity,
          .shade = air.shade.value_or(hour.shade * std::min(intensity, 1.f)),
          .zenith = air.zenith.value_or(hour.zenith),
          .horizon = air.horizon.value_or(hour.horizon),
          .hazeStart = air.hazeStart,
          .hazeEnd = air.hazeEnd,
          .sun = sun};
}

}  // namespace engine
