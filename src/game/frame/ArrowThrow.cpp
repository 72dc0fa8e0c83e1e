/*
 * Picks one target each frame and turns the arrow to it, or hides the arrow when there is none. A
 * body takes precedence over blood.
 */
#include "game/frame/ArrowThrow.h"

#include "game/frame/ConfigGame.h"
#include "game/frame/MainMenu.h"
#include "game/murder/BloodManager.h"

namespace game {

void ArrowThrow::Update() {
  if (!_arrow) return;
  const bool withBody = ConfigGame::isCarry || ConfigGame::isPushing;
  Object* target = nullptr;
  if (MainMenu::HintsEnable && withBody && _targetWater && _player) {
    const Vec3 sea = _targetWater->Position();
    // Only z follows her: with the target at (90, 0, 5) and her at z 12, it moves to (90, 0, 12).
    _targetWater->SetPosition({sea.x, sea.y, _player->Position().z});
    target = _targetWater.Get();
  } else if (MainMenu::HintsEnable && BloodManager::_blood > 0) {
    target = _targetWashHands.Get();
  }
  _arrow->SetActive(target != nullptr);
  if (target) _arrow->LookAt(target->Position());
}

}  // namespace game
