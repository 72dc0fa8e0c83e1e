// Something in a hand: while it is shown, the hand that holds it stays closed round it, whatever else that
// body's clips do with its arm.
#pragma once

#include "content/Content.h"
#include "engine/animation/Animator.h"

namespace content {

class HeldInHand final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Animator> _holder;
};

// Marks a prop that is a child of a hand, and gives it back.
Object& HeldInHandOf(Object& prop);

}  // namespace content
