/*
 * Moves bodies between a waiting list and the figures that physics drives. A step first returns
 * figures that are no longer free to the list, then builds figures from the waiting leads that
 * are, and last runs the simulation between BeforeStep and AfterStep, if some figure is awake.
 */
#include "engine/physics/Dynamics.h"

#include <algorithm>

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Figure.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace engine {

Dynamics::Dynamics(CollisionWorld& world) : _world(world), _simulation(std::make_unique<Simulation>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& body) {
  const Ragdoll* ragdoll = body.GetRagdoll();
  // Limbs that go live one by one all lead to the same hips, so a ragdoll waits only once.
  const Ref<Rigidbody> lead = ragdoll ? ragdoll->Limbs().front() : body;
  if (std::ranges::find(_waiting, lead) == _waiting.end()) _waiting.push_back(lead);
}

void Dynamics::Remove(const Proxy& proxy) {
  _simulation->RemoveObstacle(proxy);
  std::erase_if(_figures, [&](const auto& figure) { return figure->Has(proxy); });
}

void Dynamics::Step() {
  std::erase_if(_figures, [this](const auto& figure) {
    if (Figure::IsFree(figure->Lead())) return false;
    Add(figure->Lead());
    return true;
  });
  std::erase_if(_waiting, [this](const Ref<Rigidbody>& lead) {
    if (!lead) return true;
    if (!Figure::IsFree(*lead)) return false;
    _figures.push_back(std::make_unique<Figure>(*_simulation, *lead));
    return true;
  });

  bool anyAwake = false;
  // Unlike ||, |= still calls BeforeStep on the remaining figures once one is awake.
  for (const auto& figure : _figures) anyAwake |= figure->BeforeStep(_world);
  if (anyAwake) _simulation->Step();
  for (const auto& figure : _figures) figure->AfterStep();
}

void Dynamics::Interpolate(float fraction) {
  for (const auto& figure : _figures) figure->Show(fraction);
}

}  // namespace engine
