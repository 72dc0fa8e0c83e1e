#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
class Label;
class PostProcessVolume;
}  // namespace engine

namespace game {

// What killing and hiding bodies does to the player. It only shows: in her posture, and in the world losing
// its colour.
class Sanity final : public Component {
 public:
  static constexpr float kFull = 100;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // This frame's share of recovery, from a laugh or a peaceful place.
  void Calm();

  Ref<Label> _sanityText;
  float sanityFloat = kFull;
  int sanityInt = 0;
  // The weight of her tense pose.
  float Tweight = 0;
  float maxTweight = 0.3f;

 private:
  void Drain();
  void ChoosePhase();
  void FadeColours();

  Ref<Animator> _anim;
  Ref<PostProcessVolume> ppVolume;
  int _saturationPhase = 0;
};

}  // namespace game
