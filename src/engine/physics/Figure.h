#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Simulation.h"

namespace engine {

class CharacterJoint;
class Rigidbody;

// A loose body, or all the limbs of a ragdoll, for as long as physics moves it. It is led by the body
// itself, or by the hips.
class Figure {
 public:
  static bool IsFree(const Rigidbody& lead);

  Figure(Simulation& simulation, Rigidbody& lead);
  ~Figure();

  Rigidbody& Lead() const { return *_parts.front().body; }
  bool Has(const Proxy& proxy) const;

  // Takes over what the game has done to it. True while it needs stepping.
  bool BeforeStep(CollisionWorld& world);
  void AfterStep();
  // Puts its objects between the last two steps.
  void Show(float fraction);

 private:
  struct Part {
    Ref<Rigidbody> body;
    std::unique_ptr<SimulatedBody> simulated;
    // The object, seen from the simulated body.
    Transform offset;
    Transform before;
    Transform now;
  };

  void AddPart(Rigidbody& body);
  void AddJoint(const CharacterJoint& joint, Part& limb);
  void ExcuseOverlappingLimbs();
  void FollowTeleport();
  void TakeSettings(Part& part);
  void BringInObstacles(CollisionWorld& world);
  void SleepWhenStill();
  bool IsAwake() const { return _parts.front().simulated->isActive(); }

  Simulation& _simulation;
  std::vector<Part> _parts;
  std::vector<std::unique_ptr<btTypedConstraint>> _joints;
  // Where the leading object was last left, to tell when the game has moved it.
  Vec3 _shownPosition{0};
  bool _shownAtRest = false;
  std::vector<Vec3> _stillPositions;
  int _stillSteps = 0;
};

}  // namespace engine
