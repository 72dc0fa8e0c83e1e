#pragma once

#include "game/Game.h"

namespace game {

// The counter of the town's shop. Using it opens the shop's panel; walking away closes it. On a computer the
// cursor is free while the panel is open, so that the products can be clicked.
class CityStore final : public Component {
 public:
  void OnTriggerExit(Collider& other) override;

  void OpenStore(bool t);

  Ref<Object> _cityStoreUI;
};

}  // namespace game
