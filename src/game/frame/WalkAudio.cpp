/*
 * On each "Walk" event of the animation, casts a ray to find the ground, draws a clip from that
 * ground's list and plays it. Floor carries the result from Footstep to Walk and keeps it between
 * steps.
 */
#include "game/frame/WalkAudio.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/Tags.h"

namespace game {
namespace {

constexpr std::size_t kRayOriginChild = 8;
constexpr float kRayMetres = 5;
constexpr std::string_view kDefaultFloor = "Default";
constexpr float kDefaultVolume = 0.3f;
constexpr float kSoftGroundVolume = 0.35f;

}  // namespace

void WalkAudio::Start() { _audioSource->clip = _defaultWalk[0]; }

void WalkAudio::OnAnimationEvent(std::string_view name) {
  if (name == "Walk") Walk();
}

void WalkAudio::Walk() {
  // This must come first, as the tests below read the Floor it sets. While Floor is still empty
  // none of them matches, and the clip set in Start plays.
  Footstep();
  if (Floor == kDefaultFloor) Choose(_defaultWalk, kDefaultVolume);
  if (Floor == tag::kGrass) Choose(_grassWalk, kSoftGroundVolume);
  if (Floor == tag::kWood) Choose(_woodWalk, kSoftGroundVolume);
  _audioSource->Play();
}

void WalkAudio::Footstep() {
  const Vec3 origin = Owner().Child(kRayOriginChild).Position();
  const std::optional<Hit> hit = Use<Physics>().Raycast(origin, -Owner().Up(), kRayMetres, layer::kSolidMask);
  if (!hit) return;
  const std::string& ground = hit->collider->Owner().Tag();
  if (ground == kUntagged) Floor = kDefaultFloor;
  if (ground == tag::kGrass || ground == tag::kWood) Floor = ground;
}

void WalkAudio::Choose(const std::vector<AudioClipPtr>& steps, float volume) {
  // Both ends can be drawn, so four clips give 1, 2 or 3; clip 0 is left out.
  WalkInt = Use<Random>().Between(1, static_cast<int>(steps.size()) - 1);
  _audioSource->clip = steps[WalkInt];
  _audioSource->volume = volume;
}

}  // namespace game
