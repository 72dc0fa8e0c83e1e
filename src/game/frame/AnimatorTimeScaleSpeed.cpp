/*
 * Copies GlobalTimeScale to the animator every frame, so a change during play is picked up at the
 * next Update.
 */
#include "game/frame/AnimatorTimeScaleSpeed.h"

#include "engine/animation/Animator.h"
#include "game/frame/ConfigGame.h"

namespace game {

void AnimatorTimeScaleSpeed::Start() { m_Animator = &Require<Animator>(); }

void AnimatorTimeScaleSpeed::Update() { m_Animator->speed = ConfigGame::GlobalTimeScale; }

}  // namespace game
