#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

// Keeps count of the streets of the menu's endless neighbourhood, and knows how to build the next one.
class MapMenu final : public Component {
 public:
  void Update() override;

  Template _mapTemplate;
  // Every object tagged "Neighborhood", oldest first.
  std::vector<Ref<Object>> _maps;
};

}  // namespace game
