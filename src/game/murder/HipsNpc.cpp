#include "game/murder/HipsNpc.h"

#include "engine/input/Input.h"
#include "game/Buttons.h"
#include "game/murder/Carry.h"
#include "game/murder/PullRagdoll.h"
#include "game/students/NpcMain.h"

namespace game {
namespace {

// The sea takes these away as it takes a body, which can then be neither dragged nor carried again.
bool CanBeMoved(const Object& student) {
  const auto* carry = student.Get<Carry>();
  const auto* drag = student.Get<PullRagdoll>();
  return carry && carry->IsEnabled() && drag && drag->IsEnabled();
}

}  // namespace

void HipsNpc::Start() { _npcParent = Owner().Parent()->Parent(); }

void HipsNpc::ActivePullRagdoll() {
  if (!_npcParent || !CanBeMoved(*_npcParent)) return;
  const auto& input = Use<Input>();
  if (input.Virtual(button::kInteract).held || input.Virtual(button::kY).held)
    _npcParent->Require<NpcMain>().ActivePrompt();
}

}  // namespace game
