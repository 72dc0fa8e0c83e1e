#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CollisionWorld;

// Keeps track of who is in which trigger volume, and tells the components on both sides.
class Triggers {
 public:
  // Exits come first, so a volume that one leaves and another stays in ends the step as occupied.
  void Report(CollisionWorld& world);

 private:
  struct Visit {
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<Collider> trigger;
    Ref<Collider> visitor;
  };

  static std::vector<Visit> FindVisits(CollisionWorld& world);
  static void TellBoth(const Visit& visit, void (Component::*call)(Collider&));

  std::vector<Visit> _visits;
};

}  // namespace engine
