/*
 * Moves the camera with the first live rig each frame, blending from where it stood when the rig
 * took over. _driving says whether a rig already has the camera, and _hasDriven whether one ever
 * had, so a glide begins just when a rig takes the camera back.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kLongestGlide = 6;

}  // namespace

void CameraBrain::DriveAll(Scene& scene) {
  for (CameraBrain* brain : scene.FindAll<CameraBrain>()) {
    if (brain->IsLive()) brain->Drive();
  }
}

void CameraBrain::Drive() {
  const std::vector<OrbitRig*> rigs = GetScene().FindAll<OrbitRig>();
  const auto live = std::ranges::find_if(rigs, &OrbitRig::IsLive);
  if (live == rigs.end()) {
    _driving = false;
    return;
  }
  OrbitRig& rig = **live;
  const float seconds = Use<Time>().RealDelta();
  // The rig has to be placed first, as the glide and its cut test read its new position.
  rig.Place(seconds);
  // The very first time there is no glide: _glide starts at 1, so the camera lands on the rig.
  if (!_driving && _hasDriven) BeginGlide(rig);
  _driving = _hasDriven = true;

  // 0.07 s into a glide, _glide is 0.2 and the eased share 0.104. The far end is the rig's current
  // place, so the camera still meets a rig that moves.
  _glide = Clamp01(_glide + seconds / kGlideSeconds);
  const float share = glm::smoothstep(0.0f, 1.0f, _glide);
  Owner().SetPosition(Lerp(_glideFrom.position, rig.Owner().Position(), share));
  Owner().SetRotation(Slerp(_glideFrom.rotation, rig.Owner().Rotation(), share));
  Require<Camera>().fieldOfView = Lerp(_glideFromFieldOfView, rig.fieldOfView, share);
}

// It cuts instead when the way is long or blocked, or when the view would swing round through her.
void CameraBrain::BeginGlide(const OrbitRig& rig) {
  constexpr float kWidestSwing = 100;
  _glideFrom = Owner().World();
  _glideFromFieldOfView = Require<Camera>().fieldOfView;
  const Vec3 way = rig.Owner().Position() - _glideFrom.position;
  const bool cuts = glm::length(way) > kLongestGlide ||
                    AngleBetween(Owner().Forward(), rig.Owner().Forward()) > kWidestSwing ||
                    Use<Physics>().Raycast(_glideFrom.position, way, glm::length(way), rig.obstacles);
  _glide = cuts ? 1 : 0;
}

}  // namespace engine
