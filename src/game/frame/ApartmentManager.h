#pragma once

#include "game/Game.h"

namespace game {

// The apartment's front door, which opens onto the city. Whether it is morning or evening out there is the
// city's to say.
class ApartmentManager final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
