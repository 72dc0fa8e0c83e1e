#include "game/player/PlayerHeadIk.h"

#include "engine/animation/Animator.h"
#include "game/frame/ConfigGame.h"

namespace game {

// While she is free she looks at what her gaze is set on; busy with something, she looks where the clip does.
void PlayerHeadIk::OnAnimatorIK() {
  auto* animator = Get<Animator>();
  if (!animator) return;
  if (!ikActive || ConfigGame::isInteracting) {
    animator->SetLookAtWeight(0);
    return;
  }
  if (!lookObj) return;
  animator->SetLookAtWeight(lookWeight);
  animator->SetLookAtPosition(lookObj->Position());
}

}  // namespace game
