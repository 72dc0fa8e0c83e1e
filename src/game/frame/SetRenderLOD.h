#pragma once

#include <vector>

#include "game/Game.h"

namespace engine {
class LodGroup;
class Renderable;
}  // namespace engine

namespace game {

// Stops drawing a small thing once it is far away: once it fills less than 13% of the screen's height.
class SetRenderLOD final : public Component {
 public:
  // The share of the screen's height below which it is no longer drawn.
  static constexpr float kCullHeight = 0.13f;

  void Start() override;

  // Treats every rendered object below as a small thing of its own, one metre across.
  bool MultiRendersInChild = false;
  // How many renderers were found below.
  int RendersNumbers = 0;

 private:
  // Gives the object a group, or uses the one it has, holding its own renderers.
  void Configure(Object& object);

  Ref<LodGroup> _lod;
  std::vector<Ref<Renderable>> _render;
};

}  // namespace game
