#include "game/player/PromptLook.h"

#include "game/Tags.h"

namespace game {

void PromptLook::Start() {
  _player = GetScene().FindWithTag(tag::kPlayer);
  if (!notStudant && Owner().Children().size() > 1) pelvis = Owner().Child(1);
}

void PromptLook::LateUpdate() {}

void PromptLook::RemoveWidgets() {
  _promptObject.Remove();
  _triangleObject.Remove();
}

}  // namespace game
