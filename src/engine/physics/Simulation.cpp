/*
 * Wraps Bullet's world: bodies made from collider shapes that join it when built and leave it when
 * destroyed, a filter for the pairs that may collide, and the step itself. Obstacles are static
 * bodies kept by their proxy's serial. AddObstacle has to be called before Step for those still
 * needed, because Step drops any whose proxy has changed version since.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/Bullet.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kSubsteps = 2;
constexpr float kBoxMargin = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Convex& shape) {
  if (!shape.isRound) {
    auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
    // Bullet gives thin boxes a smaller margin of its own, which must not be raised.
    box->setMargin(std::min(box->getMargin(), kBoxMargin));
    return box;
  }
  if (shape.halfSize.y == 0) return std::make_unique<btSphereShape>(shape.radius);
  // Bullet's height runs between the centres of the caps: a half length of 0.5 and a radius of 0.3
  // give a height of 1 and a capsule 1.6 long.
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfSize.y);
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia{0, 0, 0};
  // Mass 0 marks a static body in Bullet, which keeps zero inertia.
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

// Bullet turns to the heap when a pool is full, so these sizes save memory without limiting the
// contacts.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPairs = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
  return info;
}

}  // namespace

// The shape is made before delegating, because the base class needs its pointer before _shape
// exists to own it.
SimulatedBody::SimulatedBody(btDynamicsWorld& world, const Proxy& source, float mass)
    : SimulatedBody(world, source, mass, MakeShape(source.shape)) {}

SimulatedBody::SimulatedBody(btDynamicsWorld& world, const Proxy& source, float mass,
                             std::unique_ptr<btCollisionShape> shape)
    : btRigidBody(mass, nullptr, shape.get(), InertiaOf(*shape, mass)),
      proxy(source),
      _world(world),
      _shape(std::move(shape)) {
  setCenterOfMassTransform(ToBullet(source.shape.center, source.shape.rotation));
  // Bullet multiplies the two sides' values, so these leave the matter to the moving side.
  setFriction(1);
  setRestitution(1);
  _world.addRigidBody(this);
}

SimulatedBody::~SimulatedBody() { _world.removeRigidBody(this); }

void SimulatedBody::MoveTo(const Transform& pose) {
  setCenterOfMassTransform(ToBullet(pose.position, pose.rotation));
  // The world doesn't refresh the bounds of inactive bodies, so a moved obstacle or sleeper would
  // still be looked for in its old place.
  _world.updateSingleAabb(this);
}

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  // The casts rely on nothing but SimulatedBody objects being in this world.
  const Proxy& first = static_cast<const SimulatedBody*>(a)->proxy;
  const Proxy& second = static_cast<const SimulatedBody*>(b)->proxy;
  // Passers-by stop a ball, but would kick a ragdoll through the floor.
  const auto kicksLimb = [](const btCollisionObject* one, const Proxy& proxy,
                            const btCollisionObject* other) {
    return one->isStaticObject() && !proxy.isScenery &&
           btRigidBody::upcast(other)->getNumConstraintRefs() > 0;
  };
  return !first.Ignores(second) && !kicksLimb(a, first, b) && !kicksLimb(b, second, a);
}

Simulation::Simulation()
    : _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
  _world.setGravity({0, -kGravity, 0});
  _world.setForceUpdateAllAabbs(false);
  // Overlaps are undone without adding speed, so a body that starts inside a wall isn't shot out of it.
  _world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.005f;
  _world.getSolverInfo().m_numIterations = 8;
}

void Simulation::AddObstacle(const Proxy& proxy) {
  // An unknown serial gets an empty entry here, which the next lines fill.
  Obstacle& obstacle = _obstacles[proxy.serial];
  if (!obstacle.body) {
    obstacle.body = std::make_unique<SimulatedBody>(_world, proxy, 0);
  } else if (obstacle.version != proxy.version) {
    obstacle.body->MoveTo({proxy.shape.center, proxy.shape.rotation});
  }
  obstacle.version = proxy.version;
}

void Simulation::Step() {
  // Someone who has walked on must not leave an unseen obstacle behind.
  std::erase_if(_obstacles,
                [](const auto& entry) { return entry.second.version != entry.second.body->proxy.version; });
  // With 0 as its maximum of substeps, Bullet simulates exactly the time it is given instead of
  // saving it up for steps of its own length.
  for (int substep = 0; substep < kSubsteps; ++substep)
    _world.stepSimulation(Time::kFixedDelta / kSubsteps, 0);
}

}  // namespace engine
