#pragma once

#include "game/Game.h"

namespace game {

class DavScript;

// The bag that Dav leaves in the gym, with her phone in it.
class DavBag final : public Component {
 public:
  void Start() override;

  // Bound to the bag's interactable.
  void TakeSmartphone();

  static inline bool TakeDavSmartphone = false;

  Ref<game::DavScript> DavScript;
};

}  // namespace game
