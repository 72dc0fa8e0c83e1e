#pragma once

#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace engine {
class Image;
}

namespace game {

// The shop button's picture, which turns every few seconds between an ad and a shop.
class RandomIconStore final : public Component {
 public:
  void Start() override;

  Ref<Image> _storeImage;
  Sprite _adSprite;
  Sprite _storeSprite;

 private:
  Sequence Alternate();
};

}  // namespace game
