#pragma once

#include "game/Game.h"

namespace game {

// The prints that the player leaves for a while after stepping in blood.
class BloodFootprint final : public Component {
 public:
  void OnAnimationEvent(std::string_view name) override;

  void EnableFootprints();
  void CallLeftFootprint();
  void CallRightFootprint();

  Template LeftFootprint;
  Template RightFootprint;
  Ref<Object> LeftFootPosition;
  Ref<Object> RightFootPosition;
  bool isFootprintsEnable = false;

 private:
  Sequence DisableBloodFootprints();
  void LeavePrint(const Template& print, const Object& foot);
};

}  // namespace game
