#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Crowd;
struct Steering;
class NavRoute;

// Walks its object to a destination over the navigation mesh, facing the way it goes. It steps around other
// agents and character controllers, but squeezes past rather than wait, so a crowd never jams a door. While
// it stands still it leaves the object alone. Writing the object's position takes the agent along, writing
// its rotation wins for that frame, and switching it off clears its path.
class NavAgent final : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  void OnDisable() override;

  // Cheap to repeat every frame. It has no effect while the agent is off.
  void SetDestination(const Vec3& destination);
  // As it was given; its own position when it has none.
  Vec3 Destination() const;
  void ResetPath();
  // Along the path to as near as it can get; 0 without a path.
  float RemainingDistance() const;
  Vec3 Velocity() const { return _velocity; }

  // Metres per second, metres per second squared, and degrees per second.
  float speed = 1;
  float acceleration = 10;
  float angularSpeed = 480;
  float stoppingDistance = 0.1f;

 private:
  friend class NavMesh;

  void Walk(float seconds, Crowd& crowd);
  void Replan();
  // Also tells what the crowd around her asks of her.
  Vec3 WantedVelocity(Crowd& crowd, Steering& steering) const;
  static Vec3 KeepingElbowRoom(Vec3 velocity, const Steering& steering, float pace);
  void Advance(float seconds);
  void Turn(float seconds);

  std::unique_ptr<NavRoute> _route;
  Vec3 _destination{0};
  bool _hasDestination = false;
  Vec3 _velocity{0};
  // Where it last left the object, to tell when someone else has moved or turned it.
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  // From the mesh to the object: one who starts beside the mesh walks onto it instead of jumping.
  Vec3 _offMesh{0};
};

}  // namespace engine
