#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {
namespace {

void Tell(Object& object, void (Component::*call)(Collider&), Collider& other) {
  // A call may add components or switch the object off.
  const std::vector<Component*>& hearers = object.TriggerHearers();
  for (std::size_t index = 0; index < hearers.size() && object.IsActive(); ++index) {
    (hearers[index]->*call)(other);
  }
}

}  // namespace

void Triggers::Report(CollisionWorld& world) {
  const std::vector<Visit> before = std::exchange(_visits, FindVisits(world));
  // Both lists are sorted, so each is walked alongside the other instead of being searched for every visit.
  const auto walker = [](const std::vector<Visit>& visits) {
    return [&visits, at = visits.begin()](const Visit& visit) mutable {
      while (at != visits.end() && at->key < visit.key) ++at;
      return at != visits.end() && at->key == visit.key;
    };
  };
  auto isStillIn = walker(_visits);
  for (const Visit& visit : before) {
    if (!isStillIn(visit)) TellBoth(visit, &Component::OnTriggerExit);
  }
  auto wasIn = walker(before);
  for (const Visit& visit : _visits) {
    if (!wasIn(visit)) TellBoth(visit, &Component::OnTriggerEnter);
    TellBoth(visit, &Component::OnTriggerStay);
  }
}

std::vector<Triggers::Visit> Triggers::FindVisits(CollisionWorld& world) {
  // The visitors are whatever is neither scenery nor a volume itself, and scenery is never in the movers'
  // tree. The volumes' tree meets the movers' in one walk, where a search for each volume would go down the
  // whole crowd's tree once for every student.
  std::vector<Visit> visits;
  const auto visit = [&](const Proxy& trigger, const Proxy& visitor) {
    if (visitor.collider.isTrigger || &trigger.collider.Owner() == &visitor.collider.Owner()) return;
    if (!Contains(trigger.collider.visitorLayers, visitor.collider.Owner().Layer())) return;
    if (!Overlap(visitor.shape, trigger.shape)) return;
    visits.push_back({{trigger.serial, visitor.serial}, trigger.collider, visitor.collider});
  };
  for (const auto& [trigger, visitor] : world.VolumesMeetingMovers()) visit(*trigger, *visitor);
  // A piece of scenery made a volume during play keeps its place among the scenery, and looks for itself.
  for (const Proxy* trigger : world.SceneryVolumes()) {
    for (const Proxy* visitor : world.NearMovers(trigger->shape)) visit(*trigger, *visitor);
  }
  std::ranges::sort(visits, {}, &Visit::key);
  return visits;
}

void Triggers::TellBoth(const Visit& visit, void (Component::*call)(Collider&)) {
  if (!visit.trigger || !visit.visitor) return;
  Tell(visit.trigger->Owner(), call, *visit.visitor);
  Tell(visit.visitor->Owner(), call, *visit.trigger);
}

}  // namespace engine
