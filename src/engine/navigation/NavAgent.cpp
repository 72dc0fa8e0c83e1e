#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavRoute.h"

namespace engine {
namespace {

constexpr float kSamePlace = 1e-3f;
constexpr float kArrived = 0.02f;
// Between the centres of two people who pass each other comfortably.
constexpr float kElbowRoom = 0.7f;
constexpr float kLookAheadSeconds = 1.5f;
constexpr float kNoticeDistance = Passerby::kNoticeDistance;
// The largest sidestep, against 1 for the way ahead.
constexpr float kLargestSwerve = 1.1f;

Vec3 MoveToward(const Vec3& from, const Vec3& to, float step) {
  const float distance = Distance(from, to);
  return distance <= step ? to : from + (to - from) * (step / distance);
}

// Most of a crowd passes wide of her, which the squares of the distances tell without a division or a root;
// the small allowance leaves every close call to the exact sums.
constexpr float kClearlyWide = kElbowRoom * 1.001f;

// Whether someone at `offset` on the ground, closing at `approach`, may come within elbow room in the time
// looked ahead: beyond her reach plus the way closed in that time she cannot, and (a + b) squared is at most
// 2a² + 2b², which needs no root.
bool MayCrowd(const Vec3& offset, const Vec3& approach) {
  constexpr float kLookAheadSquared = kLookAheadSeconds * kLookAheadSeconds;
  return glm::dot(offset, offset) <=
         2 * (kClearlyWide * kClearlyWide + glm::dot(approach, approach) * kLookAheadSquared);
}

// How hard to step to the right, or if negative to the left, of someone.
float SwerveAround(const Vec3& offset, const Vec3& approach, const Vec3& right) {
  const float speedSquared = glm::dot(approach, approach);
  const float seconds = speedSquared > 0.01f
                            ? glm::clamp(glm::dot(offset, approach) / speedSquared, 0.0f, kLookAheadSeconds)
                            : 0;
  const Vec3 atClosest = offset - approach * seconds;
  if (glm::dot(atClosest, atClosest) > kClearlyWide * kClearlyWide) return 0;
  const float crowding = 1 - glm::length(atClosest) / kElbowRoom;
  if (crowding <= 0) return 0;
  // Two who meet head on both keep to their right.
  constexpr float kKeepRight = 0.05f;
  constexpr float kSharpness = 12;
  const float side = glm::clamp((kKeepRight - glm::dot(atClosest, right)) * kSharpness, -1.0f, 1.0f);
  return 2 * side * crowding * (1 - seconds / kLookAheadSeconds);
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

void NavAgent::Walk(float seconds, std::span<const Passerby> others) {
  const bool wasTurned = std::exchange(_rotation, Owner().Rotation()) != Owner().Rotation();
  if (Distance(Owner().Position(), _position) > kSamePlace) {
    _velocity = Vec3{0};
    if (_hasDestination && speed > 0) Replan();
  }
  if (!_route->Exists()) _velocity = Vec3{0};

  const Vec3 wanted = WantedVelocity(others);
  _velocity = MoveToward(_velocity, wanted, acceleration * seconds);
  if (_velocity == Vec3{0}) return;
  Advance(seconds);
  if (!wasTurned && wanted != Vec3{0}) Turn(seconds);
}

Vec3 NavAgent::WantedVelocity(std::span<const Passerby> others) const {
  if (speed <= 0) return Vec3{0};
  const float remaining = RemainingDistance() - stoppingDistance;
  if (remaining <= 0 || !_route->Exists()) return Vec3{0};
  const Vec3 toCorner = Flat(_route->Corners().front() - _route->Position());
  const Vec3 ahead = Normalized(toCorner);
  const Vec3 right = glm::cross(kUp, ahead);
  // Braking at half strength, it comes to rest just inside its stopping distance.
  const float pace = std::min(speed, std::sqrt(acceleration * (remaining + kArrived)));

  // Most of a crowd is out of notice or passes wide. Those are told apart a block at a time, with no branch
  // for the processor to guess wrong half the time, and only the few left are worked out in full, in order.
  constexpr std::size_t kBlock = 64;
  std::array<std::uint8_t, kBlock> close;
  float swerve = 0;
  for (std::size_t first = 0; first < others.size(); first += kBlock) {
    const std::span<const Passerby> block = others.subspan(first, std::min(kBlock, others.size() - first));
    std::size_t found = 0;
    for (std::size_t index = 0; index < block.size(); ++index) {
      const Passerby& other = block[index];
      const Vec3 offset = other.position - _position;
      const bool isNear = (glm::dot(offset, offset) < kNoticeDistance * kNoticeDistance) &
                          (std::abs(offset.y) < 1) & (other.object != &Owner()) &
                          MayCrowd(Flat(offset), ahead * pace - other.velocity);
      close[found] = static_cast<std::uint8_t>(index);
      found += isNear;
    }
    for (std::size_t index = 0; index < found; ++index) {
      const Passerby& other = block[close[index]];
      swerve += SwerveAround(Flat(other.position - _position), ahead * pace - other.velocity, right);
    }
  }
  // It holds its line near the goal, or it would circle someone who stands there.
  swerve = glm::clamp(swerve, -kLargestSwerve, kLargestSwerve) * Clamp01(remaining - kElbowRoom / 2);
  return Normalized(ahead + right * swerve) * pace;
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
