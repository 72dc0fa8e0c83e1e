#include "game/player/PlayerRaycast.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Buttons.h"
#include "game/Tags.h"
#include "game/frame/ConfigGame.h"
#include "game/murder/BloodManager.h"
#include "game/murder/HipsNpc.h"
#include "game/murder/KillScriptSolo.h"
#include "game/murder/Weapon.h"
#include "game/murder/WeaponInventory.h"
#include "game/player/ObjectInCameraView.h"
#include "game/player/PkyController.h"
#include "game/player/PlayerFOV.h"
#include "game/player/Prompt.h"
#include "game/students/NpcMain.h"
#include "game/students/TalkNpc.h"

namespace game {

// Her reach is whatever the sweep meets first around her, whichever way she faces; it has to be on screen
// and in her line of sight before she can act on it.
void PlayerRaycast::Update() {
  const auto* controller = Get<PkyController>();
  if (ConfigGame::isInteracting || ConfigGame::isCameraFPP || (controller && controller->isCrouch)) return;

  const std::vector<Hit> hits = Use<Physics>().SphereCastAll(
      Owner().Position(), RayRadius, Normalized(offsetRay), RayDistance, _interactLayer);
  if (hits.empty()) {
    Prompt::_promptBool = false;
    if (_playerFov) _playerFov->target = nullptr;
    return;
  }
  Object& target = hits.front().collider->Owner();
  if (_playerFov && _playerFov->target.Get() != &target) _playerFov->target = target;

  const Camera* camera = Camera::Main(GetScene());
  if (!camera || !ObjectInCameraView::IsVisible(*camera, target) || !PlayerFOV::canInteract) return;
  if (target.HasTag(tag::kWeapon)) OfferWeapon(target);
  if (target.Get<HipsNpc>()) OfferBody(target);
  if (target.Get<KillScriptSolo>()) OfferStudent(target);
}

bool PlayerRaycast::Holds(std::string_view button) const { return Use<Input>().Virtual(button).held; }

void PlayerRaycast::OfferWeapon(Object& target) {
  auto* weapon = target.Get<Weapon>();
  if (weapon) weapon->LightPrompt();
  if (!Holds(button::kY)) {
    Prompt::_promptBool = false;
  } else if (weapon) {
    weapon->ActivePrompt();
  }
}

// A body is aimed at by its hips, wherever it has been dragged to.
void PlayerRaycast::OfferBody(Object& target) {
  auto& hips = target.Require<HipsNpc>();
  if (!hips._npcParent) return;
  if (auto* student = hips._npcParent->Get<NpcMain>()) student->LightPrompt();
  const auto* victim = hips._npcParent->Get<KillScriptSolo>();
  if (victim && victim->isDead) hips.ActivePullRagdoll();
}

// Armed, she can kill anyone in reach. Unarmed and clean, she can talk to a student who is willing to.
void PlayerRaycast::OfferStudent(Object& target) {
  auto* student = target.Get<NpcMain>();
  const bool dead = target.Require<KillScriptSolo>().isDead;
  if (!student) return;
  if (WeaponInventory::isArmed) {
    student->LightPrompt();
    if (!dead && Holds(button::kKill)) student->ActivePrompt();
    return;
  }
  const auto* talk = target.Get<TalkNpc>();
  if (student->_goAway || BloodManager::_blood != 0 || !talk || !talk->IsEnabled()) return;
  student->LightPrompt();
  if (!dead && Holds(button::kInteract)) student->ActivePrompt();
}

}  // namespace game
