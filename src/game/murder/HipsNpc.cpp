#include "game/murder/HipsNpc.h"

#include "engine/input/Input.h"
#include "game/students/NpcMain.h"

namespace game {

void HipsNpc::Start() { _npcParent = Owner().Parent()->Parent(); }

void HipsNpc::ActivePullRagdoll() {
  const auto& input = Use<Input>();
  if (input.Virtual("Interact").held || input.Virtual("Y").held)
    _npcParent->Require<NpcMain>().ActivePrompt();
}

}  // namespace game
