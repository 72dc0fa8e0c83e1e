#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace game {

// Keeps the yen balance, which kills earn and the city's shop spends, and shows it. Each scene that holds it
// reloads the balance from the save when it starts, and writes it back every frame.
class YenCurrency final : public Component {
 public:
  // Pocket money on the first day.
  static constexpr int kFirstYen = 300;
  // While the game is being made, every purchase can be tried.
  static constexpr int kAuthoringYen = 3000;

  // One balance for the whole run of the app.
  static inline int _currentYen = 0;

  void Awake() override;
  void Update() override;

  // The next frame saves it.
  void AddYen(int amount);

  Ref<Label> _yenText;
};

}  // namespace game
