#pragma once

#include <optional>

#include "game/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

// Has a character stroll from one random point to the next.
class NpcRandomMove final : public Component {
 public:
  // One try at a walkable point within `reach` of `center`.
  static std::optional<Vec3> RandomPoint(Scene& scene, const Vec3& center, float reach);

  void Start() override;
  void Update() override;

  float range = 0;
  Ref<Object> centrePoint;

 private:
  Ref<NavAgent> agent;
  Ref<Animator> _anim;
};

}  // namespace game
