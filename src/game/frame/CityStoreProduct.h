#pragma once

#include <string>

#include "game/Game.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// One thing on sale in the town's shop, on its buy button. Each can be bought once, and stays bought.
class CityStoreProduct final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Buys it if she has the yen for it.
  void onBuy();

  // Also the key under which the purchase is saved, which other places look for.
  std::string productName;
  // In yen.
  int price = 0;
  bool isPurchased = false;
  Ref<Button> _button;
  Ref<Label> _productText;
};

}  // namespace game
