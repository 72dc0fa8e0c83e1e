#pragma once

#include "game/Game.h"

namespace game {

// A hinged door that she opens and closes. It only blocks the way while closed.
class DoorInteract final : public Component {
 public:
  void Update() override;

  // At most once a second, however long the button is held.
  void OpenClose();

  bool isOpen = true;
  // The leaf's Euler angles.
  Vec3 openRot{0};
  Vec3 closeRot{0};
  Ref<Object> doorObject;
  bool delay = false;

 private:
  Sequence Lockout();
};

}  // namespace game
