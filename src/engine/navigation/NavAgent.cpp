#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavRoute.h"

namespace engine {
namespace {

constexpr float kSamePlace = 1e-3f;
constexpr float kArrived = 0.02f;
constexpr float kElbowRoom = Crowd::kElbowRoom;
// The largest sidestep, against 1 for the way ahead.
constexpr float kLargestSwerve = 1.1f;
// Metres a second at which she steps away from someone whom she stands right on top of.
constexpr float kPushSpeed = 3;
// Metres a second: anything slower is standing still.
constexpr float kLeastStep = 0.05f;

Vec3 MoveToward(const Vec3& from, const Vec3& to, float step) {
  const float distance = Distance(from, to);
  return distance <= step ? to : from + (to - from) * (step / distance);
}

}  // namespace

NavAgent::NavAgent() : _route(std::make_unique<NavRoute>()) {}
NavAgent::~NavAgent() = default;

void NavAgent::OnDisable() {
  ResetPath();
  _velocity = Vec3{0};
}

void NavAgent::SetDestination(const Vec3& destination) {
  if (!IsLive() || (_hasDestination && destination == _destination)) return;
  _destination = destination;
  _hasDestination = true;
  if (!_route->Retarget(Use<NavMesh>().Query(), destination)) Replan();
}

Vec3 NavAgent::Destination() const { return _hasDestination ? _destination : Owner().Position(); }

void NavAgent::ResetPath() {
  _hasDestination = false;
  _route->Clear();
}

float NavAgent::RemainingDistance() const { return _route->Exists() ? _route->Length() : 0; }

void NavAgent::Replan() {
  _position = Owner().Position();
  _route->Plan(Use<NavMesh>().Query(), _position, _destination);
  _offMesh = _route->Exists() ? Flat(_position - _route->Position()) : Vec3{0};
}

void NavAgent::Walk(float seconds, Crowd& crowd) {
  const bool wasTurned = std::exchange(_rotation, Owner().Rotation()) != Owner().Rotation();
  if (Distance(Owner().Position(), _position) > kSamePlace) {
    _velocity = Vec3{0};
    if (_hasDestination && speed > 0) Replan();
  }
  if (!_route->Exists()) _velocity = Vec3{0};

  Steering steering;
  const Vec3 wanted = WantedVelocity(crowd, steering);
  // She may stop short of someone quicker than she gathers speed: however fast she was going, she closes on
  // no one faster than their elbow room allows.
  _velocity = KeepingElbowRoom(MoveToward(_velocity, wanted, acceleration * seconds), steering, speed);
  if (_velocity == Vec3{0}) return;
  Advance(seconds);
  if (!wasTurned && wanted != Vec3{0}) Turn(seconds);
}

Vec3 NavAgent::WantedVelocity(Crowd& crowd, Steering& steering) const {
  if (speed <= 0) return Vec3{0};
  const float remaining = RemainingDistance() - stoppingDistance;
  if (remaining <= 0 || !_route->Exists()) return Vec3{0};
  const Vec3 toCorner = Flat(_route->Corners().front() - _route->Position());
  const Vec3 ahead = Normalized(toCorner);
  const Vec3 right = glm::cross(kUp, ahead);
  // Braking at half strength, it comes to rest just inside its stopping distance.
  const float pace = std::min(speed, std::sqrt(acceleration * (remaining + kArrived)));

  steering = crowd.Steer(Owner(), _position, ahead * pace, right);
  // It holds its line near the goal, or it would circle someone who stands there.
  const float swerve =
      glm::clamp(steering.swerve, -kLargestSwerve, kLargestSwerve) * Clamp01(remaining - kElbowRoom / 2);
  const Vec3 wanted = Normalized(ahead + right * swerve) * pace;
  const Vec3 kept = KeepingElbowRoom(wanted, steering, pace) + steering.push * kPushSpeed;
  // What is left of a step held up by those around her is no step at all: she waits where she is.
  return glm::dot(kept, kept) < kLeastStep * kLeastStep ? Vec3{0} : kept;
}

// She closes on no one nearer than elbow room, and on those a step beyond it only slowly: behind someone in
// her way she waits, as in a queue, and past someone coming toward her she slides by, for what is left of her
// step is the part that goes around them.
Vec3 NavAgent::KeepingElbowRoom(Vec3 velocity, const Steering& steering, float pace) {
  for (std::size_t one = 0; one < steering.nearCount; ++one) {
    const Vec3& offset = steering.near[one];
    const float apart = glm::length(offset);
    if (apart < kSamePlace) continue;
    const Vec3 toward = offset / apart;
    const float allowed = pace * Clamp01((apart - kElbowRoom) / Crowd::kMindingRoom);
    const float closing = glm::dot(velocity, toward);
    if (closing > allowed) velocity -= toward * (closing - allowed);
  }
  return velocity;
}

void NavAgent::Advance(float seconds) {
  auto& mesh = Use<NavMesh>();
  const Vec3 step = MoveToward(Vec3{0}, _velocity * seconds, _route->Length());
  _route->MoveToward(mesh.Query(), _route->Position() + step);
  _offMesh = MoveToward(_offMesh, Vec3{0}, glm::length(step));
  Owner().SetPosition(mesh.OnFloor(_route->Position()) + _offMesh);
  _position = Owner().Position();
}

void NavAgent::Turn(float seconds) {
  // The turn slows as it closes in, which also hides small corrections of course.
  constexpr float kEagerness = 9;
  const float yaw = Owner().Yaw();
  const float turn = DeltaAngle(yaw, YawOf(_velocity)) * (1 - std::exp(-kEagerness * seconds));
  Owner().SetRotation(Euler(0, yaw + glm::clamp(turn, -angularSpeed * seconds, angularSpeed * seconds), 0));
  _rotation = Owner().Rotation();
}

}  // namespace engine
