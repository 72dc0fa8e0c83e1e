#pragma once

#include "engine/core/Component.h"

namespace engine {

// Plays each time its object is shown, in real time: the object's Rect fades in, and may hold and fade out.
class Transition final : public Component {
 public:
  void OnEnable() override;
  void Update() override;

  float inSeconds = 0.15f;
  // Above 0, it fades out over this long after holding, and then hides its object.
  float outSeconds = 0;
  float holdSeconds = 0;

 private:
  void Show();

  float _age = 0;
};

}  // namespace engine
