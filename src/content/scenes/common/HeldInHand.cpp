#include "content/scenes/common/HeldInHand.h"

namespace content {
namespace {

// Every body's controller closes the right hand's fingers on this.
const std::string kCloseHand = "CloseHand";

}  // namespace

void HeldInHand::OnEnable() {
  _holder = Owner().GetInParents<Animator>();
  if (_holder) _holder->SetBool(kCloseHand, true);
}

void HeldInHand::OnDisable() {
  if (_holder) _holder->SetBool(kCloseHand, false);
}

Object& HeldInHandOf(Object& prop) {
  prop.Add<HeldInHand>();
  return prop;
}

}  // namespace content
