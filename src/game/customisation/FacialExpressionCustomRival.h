#pragma once

#include "game/Game.h"

namespace engine {
class SkinnedMeshRenderer;
class Slider;
}  // namespace engine

namespace game {

// The custom rival's usual expression: mixed with six sliders in the editor, saved, and worn at school.
class FacialExpressionCustomRival final : public Component {
 public:
  void Start() override;

  // Weights from 0 to 100.
  void HappyAVoid(float f) { Set(kHappyA, f); }
  void HappyBVoid(float f) { Set(kHappyB, f); }
  void AngryAVoid(float f) { Set(kAngryA, f); }
  void AngryBVoid(float f) { Set(kAngryB, f); }
  void SadVoid(float f) { Set(kSad, f); }
  void SeriousVoid(float f) { Set(kSerious, f); }

  // Only wears the saved expression, and needs no sliders.
  bool onlyRead = false;
  Ref<SkinnedMeshRenderer> rivalRender;
  Ref<Slider> HappyASlider, HappyBSlider, AngryASlider, AngryBSlider, SadSlider, SeriousSlider;

 private:
  struct Mood {
    std::string_view key;
    int blendShape;
  };
  static constexpr Mood kHappyA{"CRHappyA", 7}, kHappyB{"CRHappyB", 4}, kAngryA{"CRAngryA", 3},
      kAngryB{"CRAngryB", 1}, kSad{"CRSad", 5}, kSerious{"CRSerious", 2};

  void Load(const Mood& mood, const Ref<Slider>& slider);
  void Set(const Mood& mood, float weight);
};

}  // namespace game
