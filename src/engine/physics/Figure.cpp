/*
 * Drives a loose body or a whole ragdoll through Bullet and writes the result back to its objects.
 * BeforeStep carries in what the game has changed and fetches the obstacles nearby, AfterStep
 * copies poses and velocities out, and Show blends the last two poses. All parts share one count
 * of still steps, so they are put to sleep together. The lead is the first part, and its object's
 * position, compared with where Show left it, tells a teleport from the figure's own motion.
 */
#include "engine/physics/Figure.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// It goes to sleep when no part has strayed this far for this many steps.
constexpr float kStillDistance = 0.015f;
constexpr int kStillSteps = 30;
// Whatever has fallen out of the world stops there.
constexpr float kAbyss = -200;
// Limbs turn as if they were this much bulkier, or the thin ones would never stop trembling.
constexpr float kLimbInertia = 4;
// Bullet numbers the constraint's linear axes 0 to 2 and its angular ones 3 to 5.
constexpr int kFirstAngularAxis = 3;

bool CanMove(const Rigidbody& body) {
  const Collider* collider = body.Get<Collider>();
  return body.IsLive() && !body.isKinematic && collider && collider->IsLive();
}

// The conjugate inverts a unit quaternion, and the negated position has to be turned into the
// pose's own frame as well.
Transform Inverse(const Transform& pose) {
  const Quat back = glm::conjugate(pose.rotation);
  return {back * -pose.position, back};
}

Transform Unscaled(const Object& object) { return {object.Position(), object.Rotation()}; }

}  // namespace

// A ragdoll is free only as a whole: one kinematic limb or one switched-off collider holds back
// the rest.
bool Figure::IsFree(const Rigidbody& lead) {
  const Ragdoll* ragdoll = lead.GetRagdoll();
  if (!ragdoll) return CanMove(lead);
  return !ragdoll->IsPosed() &&
         std::ranges::all_of(ragdoll->Limbs(), [](const Ref<Rigidbody>& limb) { return CanMove(*limb); });
}

Figure::Figure(Simulation& simulation, Rigidbody& lead)
    : _simulation(simulation), _shownPosition(lead.Owner().Position()) {
  const Ragdoll* ragdoll = lead.GetRagdoll();
  if (!ragdoll) {
    AddPart(lead);
    return;
  }
  // Every limb becomes a part before any joint is made, because AddJoint looks for the parent
  // among the parts. The order is kept, so the hips end up in front as the lead.
  for (const Ref<Rigidbody>& limb : ragdoll->Limbs()) AddPart(*limb);
  for (Part& part : _parts) {
    part.simulated->setMassProps(part.body->mass, part.simulated->getLocalInertia() * kLimbInertia);
    // setMassProps changes only the local inertia; the solver works with the world tensor that is
    // derived from it here.
    part.simulated->updateInertiaTensor();
    if (const auto* joint = part.body->Get<CharacterJoint>()) AddJoint(*joint, part);
  }
  ExcuseOverlappingLimbs();
}

Figure::~Figure() {
  // The constraints point at the simulated bodies, so they leave the world while those still
  // exist.
  for (const auto& joint : _joints) _simulation.World().removeConstraint(joint.get());
  for (const Part& part : _parts) {
    if (!part.body) continue;
    part.body->_velocity = Vec3{0};
    part.body->_resting = true;
  }
}

void Figure::AddPart(Rigidbody& body) {
  const Proxy& proxy = Proxy::Of(body.Require<Collider>());
  const Transform pose{proxy.shape.center, proxy.shape.rotation};
  auto simulated = std::make_unique<SimulatedBody>(_simulation.World(), proxy, body.mass);
  // Sleep is decided for the figure as a whole, in SleepWhenStill.
  simulated->setSleepingThresholds(0, 0);
  // The offset leads from the simulated body back to its object. With no rotation, a collider
  // centred 1 above its object gives an offset of 1 down, which Show adds again. Both poses start
  // out equal, so there is nothing to blend before the first step.
  _parts.push_back({body, std::move(simulated), Inverse(pose) * Unscaled(body.Owner()), pose, pose});
  _stillPositions.push_back(pose.position);
}

void Figure::AddJoint(const CharacterJoint& joint, Part& limb) {
  Part& parent = *std::ranges::find(_parts, joint.connectedBody, &Part::body);
  // The frame sits at the limb's object but is turned to the rest pose under the parent's present
  // rotation. Angles therefore count from the rest pose, not from the pose in which the figure was
  // let go.
  const Transform atRest{joint.Owner().Position(),
                         joint.connectedBody->Owner().Rotation() * joint.restRotation};
  const Transform inParent = Inverse(parent.now) * atRest;
  // With the limb as the first body, Bullet's angles have the same sense as the joint's.
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *limb.simulated, *parent.simulated, ToBullet(limb.offset.position, limb.offset.rotation),
      ToBullet(inParent.position, inParent.rotation));
  for (int axis = 0; axis < 3; ++axis) {
    // A pose beyond the limits widens them: snapping back would jolt the whole figure.
    const float angle = constraint->getAngle(axis);
    const int index = kFirstAngularAxis + axis;
    // With limits of -20 and 40 degrees and a limb already at 55, the range becomes -20 to 55.
    constraint->setLimit(index, std::min(glm::radians(joint.lowLimit[axis]), angle),
                         std::max(glm::radians(joint.highLimit[axis]), angle));
    // No target speed is set, so the motor aims at zero and acts as a brake that gives way beyond
    // the stiffness.
    constraint->enableMotor(index, true);
    constraint->setMaxMotorForce(index, joint.stiffness);
  }
  // The flag stops the two jointed limbs from colliding and also registers the joint with both
  // bodies. Simulation's dispatcher counts those registrations to tell a limb from a loose body.
  _simulation.World().addConstraint(constraint.get(), true);
  _joints.push_back(std::move(constraint));
}

// Limbs that overlap in the starting pose would otherwise be pushed apart against their joints.
// The test is made once, on the shapes as the colliders have them at that moment.
void Figure::ExcuseOverlappingLimbs() {
  for (const Part& one : _parts) {
    for (const Part& other : _parts) {
      if (&one == &other || !Overlap(one.simulated->proxy.shape, other.simulated->proxy.shape)) continue;
      one.simulated->setIgnoreCollisionCheck(other.simulated.get(), true);
    }
  }
}

bool Figure::Has(const Proxy& proxy) const {
  return std::ranges::any_of(_parts, [&](const Part& part) { return &part.simulated->proxy == &proxy; });
}

bool Figure::BeforeStep(CollisionWorld& world) {
  FollowTeleport();
  const bool disturbed = std::ranges::any_of(_parts, [](const Part& part) {
    // Both sides true means that gravity was just switched on, both false that it was just
    // switched off.
    return part.body->_pushed || part.body->useGravity == part.simulated->getGravity().isZero();
  });
  if (disturbed) _stillSteps = 0;
  // Resetting the count is what wakes a sleeping figure, through activate in TakeSettings. A
  // change of friction or damping alone doesn't wake it and is taken over once something else
  // does.
  if (_stillSteps < kStillSteps || IsAwake()) {
    for (Part& part : _parts) TakeSettings(part);
    BringInObstacles(world);
  }
  return IsAwake();
}

void Figure::FollowTeleport() {
  constexpr float kLeastJump = 1e-3f;
  const Vec3 position = Lead().Owner().Position();
  const Vec3 jump = position - _shownPosition;
  if (glm::length(jump) < kLeastJump) return;
  _shownPosition = position;
  // Moving both poses keeps Show from sweeping the figure across the jump.
  for (Part& part : _parts) {
    part.before.position += jump;
    part.now.position += jump;
    part.simulated->MoveTo(part.now);
  }
  _stillSteps = 0;
}

void Figure::TakeSettings(Part& part) {
  Rigidbody& body = *part.body;
  SimulatedBody& simulated = *part.simulated;
  simulated.activate(true);
  simulated.setGravity(body.useGravity ? _simulation.World().getGravity() : btVector3{0, 0, 0});
  simulated.setFriction(body.friction);
  simulated.setRestitution(body.bounciness);
  simulated.setDamping(body.linearDamping, body.angularDamping);
  simulated.setCollisionFlags(simulated.proxy.collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                                 : 0);
  // Bullet's own velocity stands unless the game has set one since; clearing the flag hands each
  // push over once.
  if (std::exchange(body._pushed, false)) simulated.setLinearVelocity(ToBullet(body._velocity));
}

void Figure::BringInObstacles(CollisionWorld& world) {
  // The objects trail the simulation by up to a step.
  constexpr float kStepsAhead = 3;
  constexpr float kMargin = 0.1f;
  const bool isLoose = _joints.empty();
  for (const Part& part : _parts) {
    const Vec3 ahead = part.body->_velocity * (kStepsAhead * Time::kFixedDelta);
    for (const Proxy* other : world.Near(part.simulated->proxy.shape, ahead, kMargin)) {
      const bool isPasserby = isLoose && !other->collider.isTrigger && !other->collider.Body();
      if (other->isScenery || isPasserby) _simulation.AddObstacle(*other);
    }
  }
}

void Figure::AfterStep() {
  // Read before SleepWhenStill, so the step that puts the figure to sleep still counts as awake.
  // The next one makes both poses equal and sets _resting, and Show then places the objects a last
  // time.
  const bool awake = IsAwake();
  for (Part& part : _parts) {
    part.before = part.now;
    part.body->_resting = !awake;
    if (!awake) continue;
    part.now = FromBullet(part.simulated->getCenterOfMassTransform());
    part.body->_velocity = FromBullet(part.simulated->getLinearVelocity());
  }
  if (!awake) return;
  _shownAtRest = false;
  SleepWhenStill();
}

// Each part is measured from where it last counted as moved, not from the previous step, so slow
// creeping adds up. At 1 mm a step it passes 15 mm after about 15 steps and restarts the count,
// while trembling within 15 mm lets it reach 30.
void Figure::SleepWhenStill() {
  ++_stillSteps;
  for (std::size_t index = 0; index < _parts.size(); ++index) {
    const Vec3& position = _parts[index].now.position;
    if (Distance(position, _stillPositions[index]) < kStillDistance || position.y < kAbyss) continue;
    _stillPositions[index] = position;
    _stillSteps = 0;
  }
  if (_stillSteps < kStillSteps) return;
  for (Part& part : _parts) {
    part.simulated->forceActivationState(ISLAND_SLEEPING);
    part.simulated->setLinearVelocity({0, 0, 0});
    part.simulated->setAngularVelocity({0, 0, 0});
    part.body->_velocity = Vec3{0};
  }
}

void Figure::Show(float fraction) {
  // Whatever has just been picked up is no longer ours to place.
  if (_shownAtRest || !IsFree(Lead())) return;
  // The game may have moved the object since the last step, and the blend below would overwrite
  // that.
  FollowTeleport();
  for (const Part& part : _parts) {
    const Transform between{Lerp(part.before.position, part.now.position, fraction),
                            Nlerp(part.before.rotation, part.now.rotation, fraction)};
    const Transform pose = between * part.offset;
    Object& object = part.body->Owner();
    object.SetRotation(pose.rotation);
    // Only the lead's object gets a position. The other limbs are just turned, so a joint that
    // stretches in the simulation doesn't show in their positions.
    if (&part == &_parts.front()) object.SetPosition(pose.position);
  }
  _shownPosition = Lead().Owner().Position();
  _shownAtRest = Lead()._resting;
}

}  // namespace engine
