/*
 * Hands the pose number to the animator's Pose parameter once, at Start.
 */
#include "game/customisation/RivalMenu.h"

#include "engine/animation/Animator.h"

namespace game {

void RivalMenu::Start() {
  anim = Require<Animator>();
  anim->SetInteger("Pose", _idleAnimation);
}

}  // namespace game
