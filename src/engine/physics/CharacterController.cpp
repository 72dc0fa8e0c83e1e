#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

constexpr float kLeastMotion = 1e-5f;
// Metres: a longer stride, as a slow frame asks for, is taken in pieces, so that each piece climbs at most
// one step of a staircase whatever the frame rate.
constexpr float kLongestStride = 0.15f;
constexpr float kSkin = 0.002f;
constexpr int kSlides = 4;
// Metres a move: someone who walks into her eases her aside.
constexpr float kLargestShove = 0.03f;

// One move of a capsule among the solids around it.
class Mover {
 public:
  Mover(CharacterController& controller, const Vec3& motion)
      : _capsule(controller.WorldShape()),
        _stepOffset(controller.stepOffset),
        _leastFloorNormalY(std::cos(glm::radians(controller.slopeLimit))) {
    CollisionWorld& world = controller.Use<Physics>().World();
    world.SyncRestless();
    const Proxy& own = Proxy::Of(controller);
    for (const Proxy* other : world.Near(_capsule, motion, 2 * _stepOffset + _capsule.radius)) {
      if (other != &own && !other->collider.isTrigger && !own.Ignores(*other)) _solids.push_back(other);
    }
  }

  Vec3 Center() const { return _capsule.center; }

  // Scenery that she was put into throws her out at once. Anyone else only pushes, so never through a wall.
  void LeaveOverlaps() {
    for (const Proxy* solid : _solids) {
      const Gap gap = GapBetween(_capsule, solid->shape);
      if (gap.distance >= 0) continue;
      if (solid->isScenery) {
        _capsule.center += gap.normal * (kSkin - gap.distance);
      } else {
        Slide(Flat(gap.normal) * std::min(-gap.distance, kLargestShove));
      }
    }
  }

  // Tries the move a step higher and comes down again; if that finds no floor, it stays at its own height.
  // True when it ends on a floor.
  bool Walk(const Vec3& motion) {
    const Vec3 start = _capsule.center;
    const float highestFooting = start.y - _capsule.Extent().y + _stepOffset + kSkin;
    const auto descend = [&](float depth) {
      const auto floor = Travel(-kUp * depth);
      return floor && IsFloor(*floor) && floor->point.y <= highestFooting;
    };

    Travel(kUp * _stepOffset);
    const float lift = _capsule.center.y - start.y;
    Slide(motion);
    if (descend(lift + _stepOffset)) return true;

    _capsule.center = start;
    Slide(motion);
    const Vec3 level = _capsule.center;
    if (descend(_stepOffset)) return true;
    _capsule.center = level;
    return false;
  }

  // Goes along whatever is in the way, treating it as an upright wall.
  void Slide(Vec3 motion) {
    const Vec3 wanted = motion;
    for (int slide = 0; slide < kSlides && glm::dot(motion, wanted) > 0; ++slide) {
      const Vec3 target = _capsule.center + motion;
      const auto wall = Travel(motion);
      if (!wall) return;
      const Vec3 normal = Normalized(Flat(wall->normal));
      motion = Flat(target - _capsule.center);
      motion -= normal * glm::dot(motion, normal);
    }
  }

  // True when it lands on a floor; it slips off anything steeper.
  bool Fall(float height) {
    Vec3 motion = kUp * height;
    for (int slide = 0; slide < kSlides; ++slide) {
      const Vec3 target = _capsule.center + motion;
      const auto ground = Travel(motion);
      if (!ground || height > 0) return false;
      if (IsFloor(*ground)) return true;
      motion = target - _capsule.center;
      motion -= ground->normal * glm::dot(motion, ground->normal);
    }
    // Wedged between two slopes, which is as good as standing.
    return true;
  }

 private:
  bool IsFloor(const Gap& gap) const { return gap.faceNormal.y >= _leastFloorNormalY; }

  // Moves in a straight line up to the first solid, and returns the contact with it.
  std::optional<Gap> Travel(const Vec3& motion) {
    float distance = glm::length(motion);
    if (distance < kLeastMotion) return std::nullopt;
    const Vec3 direction = motion / distance;
    Convex padded = _capsule;
    padded.radius += kSkin;
    std::optional<Gap> contact;
    for (const Proxy* solid : _solids) {
      const auto impact = Sweep(padded, direction, distance, solid->shape);
      if (!impact) continue;
      // Of two solids met together, the flatter is what she stands on.
      const bool isTie = contact && distance - impact->travel < kSkin / 4;
      if (!isTie || impact->gap.faceNormal.y > contact->faceNormal.y) contact = impact->gap;
      distance = impact->travel;
    }
    _capsule.center += direction * distance;
    return contact;
  }

  Convex _capsule;
  float _stepOffset;
  float _leastFloorNormalY;
  std::vector<const Proxy*> _solids;
};

}  // namespace

void CharacterController::Move(const Vec3& motion) {
  if (!IsLive() || glm::length(motion) < kLeastMotion) return;
  Mover mover{*this, motion};
  const Vec3 start = mover.Center();
  mover.LeaveOverlaps();
  const Vec3 stride = Flat(motion);
  if (glm::length(stride) >= kLeastMotion) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(glm::length(stride) / kLongestStride)));
    for (int piece = 0; piece < pieces; ++piece) {
      if (_grounded) {
        _grounded = mover.Walk(stride / static_cast<float>(pieces));
      } else {
        mover.Slide(stride / static_cast<float>(pieces));
      }
    }
  }
  if (std::abs(motion.y) >= kLeastMotion) _grounded = mover.Fall(motion.y);
  Owner().SetPosition(Owner().Position() + (mover.Center() - start));
}

}  // namespace engine
