#include "game/murder/BloodFootprint.h"

#include "game/Tags.h"

namespace game {
namespace {

// Seconds for which her shoes leave prints after she has stepped in blood.
constexpr float kWetSeconds = 10;
// The templates' prints point back along them, so they are turned this far from her heading.
constexpr float kPrintTurn = -180;

}  // namespace

// Her walks raise these as each foot comes down.
void BloodFootprint::OnAnimationEvent(std::string_view name) {
  if (name == "CallLeftFootprint") CallLeftFootprint();
  if (name == "CallRightFootprint") CallRightFootprint();
}

void BloodFootprint::EnableFootprints() {
  StopAllSequences();
  isFootprintsEnable = true;
  StartSequence(DisableBloodFootprints());
}

void BloodFootprint::CallLeftFootprint() {
  if (LeftFootPosition) LeavePrint(LeftFootprint, *LeftFootPosition);
}

void BloodFootprint::CallRightFootprint() {
  if (RightFootPosition) LeavePrint(RightFootprint, *RightFootPosition);
}

Sequence BloodFootprint::DisableBloodFootprints() {
  co_await Seconds{kWetSeconds};
  isFootprintsEnable = false;
}

// The print stays where the foot came down, on its own, long after she has gone.
void BloodFootprint::LeavePrint(const Template& print, const Object& foot) {
  if (!isFootprintsEnable || !print) return;
  GetScene().Instantiate(print, foot.Position(), Euler(0, Owner().Yaw() + kPrintTurn, 0));
}

}  // namespace game
