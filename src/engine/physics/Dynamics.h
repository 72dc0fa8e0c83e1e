#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class CollisionWorld;
class Figure;
class Rigidbody;
class Simulation;
struct Proxy;

// Decides which bodies are in the simulation, and steps it. Internal to the engine.
class Dynamics {
 public:
  explicit Dynamics(CollisionWorld& world);
  ~Dynamics();

  // A body's collider has gone live; any collider is about to stop being live.
  void Add(Rigidbody& body);
  void Remove(const Proxy& proxy);

  void Step();
  void Interpolate(float fraction);

 private:
  CollisionWorld& _world;
  std::unique_ptr<Simulation> _simulation;
  // Loose bodies and the hips of ragdolls that are held still for now.
  std::vector<Ref<Rigidbody>> _waiting;
  std::vector<std::unique_ptr<Figure>> _figures;
};

}  // namespace engine
