#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class PkyController;
class Sanity;

// Lets the player stand and laugh, which brings her sanity back.
class PlayerLaugh final : public Component {
 public:
  void Start() override;
  void Update() override;

  Ref<Object> _pauseMenu;
  // Heard while she laughs.
  Ref<AudioSource> _laughSfx;
  bool isLaugh = false;

 private:
  bool CanLaugh() const;
  void StartLaugh();
  void StopLaugh();
  void Recover();

  Ref<Animator> animator;
  Ref<PkyController> pkyController;
  // Hers, on her own object, where there is one: the city has no sanity to calm.
  Ref<Sanity> sanity;
};

}  // namespace game
