/*
 * An endless sequence begun at Start swaps the image's sprite: three seconds of the ad, then three
 * of the shop, with the ad first.
 */
#include "game/customisation/RandomIconStore.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kPictureSeconds = 3;

}  // namespace

void RandomIconStore::Start() { StartSequence(Alternate()); }

Sequence RandomIconStore::Alternate() {
  while (true) {
    _storeImage->sprite = _adSprite;
    co_await Seconds{kPictureSeconds};
    _storeImage->sprite = _storeSprite;
    co_await Seconds{kPictureSeconds};
  }
}

}  // namespace game
