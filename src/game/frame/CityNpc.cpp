/*
 * Sets one named animator bool at the start and leaves it.
 */
#include "game/frame/CityNpc.h"

#include "engine/animation/Animator.h"

namespace game {

void CityNpc::Start() {
  anim = Get<Animator>();
  if (anim && !AnimationState.empty()) anim->SetBool(AnimationState, true);
}

}  // namespace game
