#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// Keeps the Emerald balance, which kills and the sea earn, and shows it. Each scene that holds it reloads
// the balance from the save when it starts, and writes it back every frame.
class Store final : public Component {
 public:
  // What a player has before she has earned any.
  static constexpr int kFirstEmeralds = 50;

  // One balance for the whole run of the app.
  static inline int EmeraldQuantity = 0;

  void Awake() override;
  void Update() override;

  // Adds to the balance and saves it at once.
  void BuyEmerald(int value);
  // Shows or hides the shop's panel.
  void OpenStore(bool e);

  Ref<Object> _store;
  // The balance as last shown.
  int CurrentEmeraldText = 0;
  Ref<Label> _emeraldText;
};

}  // namespace game
