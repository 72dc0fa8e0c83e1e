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
  // The animation layer of her tense pose.
  static constexpr int kTensionLayer = 6;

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
  // 0 while she is well, up to 3 as she loses her grip; the world greys with each step.
  int _saturationPhase = 0;

 private:
  static bool IsBusyWithDeath();
  void Show();
  void Drain();
  void ChoosePhase();
  void FadeColours();

  Ref<Animator> _anim;
  Ref<PostProcessVolume> ppVolume;
};

}  // namespace game
