/*
 * Carries six saved expression weights to the rival's mesh or to the sliders, depending on
 * onlyRead, while Set writes a new weight to both the store and the mesh.
 */
#include "game/customisation/FacialExpressionCustomRival.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/SavedValues.h"
#include "engine/ui/Slider.h"

namespace game {

void FacialExpressionCustomRival::Start() {
  Load(kHappyA, HappyASlider);
  Load(kHappyB, HappyBSlider);
  Load(kAngryA, AngryASlider);
  Load(kAngryB, AngryBSlider);
  Load(kSad, SadSlider);
  Load(kSerious, SeriousSlider);
}

void FacialExpressionCustomRival::Load(const Mood& mood, const Ref<Slider>& slider) {
  auto& saved = Use<SavedValues>();
  if (onlyRead) {
    rivalRender->SetBlendShapeWeight(mood.blendShape, saved.GetFloat(mood.key));
  } else if (saved.Has(mood.key)) {
    // Moves only the slider; this class changes the mesh for an editor when Set is called.
    slider->SetValue(saved.GetFloat(mood.key));
  } else {
    saved.SetFloat(mood.key, 0);
  }
}

void FacialExpressionCustomRival::Set(const Mood& mood, float weight) {
  Use<SavedValues>().SetFloat(mood.key, weight);
  rivalRender->SetBlendShapeWeight(mood.blendShape, weight);
}

}  // namespace game
