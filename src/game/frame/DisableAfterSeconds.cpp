/*
 * Each enabling starts a real-time wait that ends by deactivating the owner.
 */
#include "game/frame/DisableAfterSeconds.h"

namespace game {

void DisableAfterSeconds::OnEnable() { StartSequence(Hide()); }

Sequence DisableAfterSeconds::Hide() {
  co_await RealSeconds{seconds};
  Owner().SetActive(false);
}

}  // namespace game
