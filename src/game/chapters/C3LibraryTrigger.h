#pragma once

#include "game/Game.h"

namespace game {

class ArisuScript;

// The library's volume: tells Arisu's script whether she is inside, where the racks can reach her.
class C3LibraryTrigger final : public Component {
 public:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<ArisuScript> arisu;
};

}  // namespace game
