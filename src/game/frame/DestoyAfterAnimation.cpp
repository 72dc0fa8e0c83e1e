#include "game/frame/DestoyAfterAnimation.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

void DestoyAfterAnimation::OnEnable() {
  _anim = &Require<Animator>();
  Require<Image>().SetEnabled(true);
  StartSequence(RemoveAfterAnimation());
}

// Hiding the object before the end stops this, and the next showing waits the whole animation again.
Sequence DestoyAfterAnimation::RemoveAfterAnimation() {
  const float seconds = _anim->FirstClipLength();
  Log(fmt::format("{} goes after its animation of {} s", Owner().Name(), seconds));
  if (RealTime) {
    co_await RealSeconds{seconds};
  } else {
    co_await Seconds{seconds};
  }
  if (JustDisable) {
    Owner().SetActive(false);
  } else {
    Owner().Destroy();
  }
}

}  // namespace game
