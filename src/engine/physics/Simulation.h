#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>

#include "engine/physics/CollisionWorld.h"

namespace engine {

// A collider's stand-in in Bullet's world, where it stays for as long as it exists. Its origin is the
// collider's centre.
class SimulatedBody final : public btRigidBody {
 public:
  // Mass 0 makes an obstacle.
  SimulatedBody(btDynamicsWorld& world, const Proxy& source, float mass);
  ~SimulatedBody() override;

  void MoveTo(const Transform& pose);

  const Proxy& proxy;

 private:
  SimulatedBody(btDynamicsWorld& world, const Proxy& source, float mass,
                std::unique_ptr<btCollisionShape> shape);

  btDynamicsWorld& _world;
  std::unique_ptr<btCollisionShape> _shape;
};

// Bullet's world. It only ever holds the bodies that are loose and the obstacles that those have come near,
// so a large level costs it nothing.
class Simulation {
 public:
  Simulation();

  btDiscreteDynamicsWorld& World() { return _world; }
  // Brings the collider in, or up to date.
  void AddObstacle(const Proxy& proxy);
  void RemoveObstacle(const Proxy& proxy) { _obstacles.erase(proxy.serial); }
  void Step();

 private:
  // Asked anew at every step, because triggers and ignored pairs change during play.
  struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  struct Obstacle {
    std::unique_ptr<SimulatedBody> body;
    std::uint32_t version = 0;
  };

  btDefaultCollisionConfiguration _configuration;
  Dispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  std::map<std::uint64_t, Obstacle> _obstacles;
};

}  // namespace engine
