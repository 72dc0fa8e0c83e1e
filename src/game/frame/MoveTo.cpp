/*
 * Update follows every frame; the sequence skips a turn while either object is unset, but keeps
 * running.
 */
#include "game/frame/MoveTo.h"

namespace game {

void MoveTo::Update() {
  if (target) Owner().SetPosition(target->Position());
}

Sequence MoveTo::KeepPostionSynced(float interval, Ref<Object> tMove, Ref<Object> leader) {
  co_await NextFrame{};
  for (;;) {
    co_await Seconds{interval};
    if (tMove && leader) tMove->SetPosition(leader->Position());
  }
}

}  // namespace game
