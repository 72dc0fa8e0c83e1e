#include "game/murder/WaterTriggerActive.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/murder/PoliceSchool.h"

namespace game {

// The first limb to reach the water splashes and is counted; the rest of the body, and any other body that
// falls in before the splash has gone, make neither.
void WaterTriggerActive::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag(TagObject) || _waterSplash || !_waterSplashTemplate) return;
  const Vec3 where{other.Owner().Position().x, Owner().Position().y, other.Owner().Position().z};
  _waterSplash = GetScene().Instantiate(_waterSplashTemplate, where, kNoRotation, &Owner());
  if (auto* sound = Get<AudioSource>()) sound->Play();
  ++PoliceSchool::BodiesInWater;
}

}  // namespace game
