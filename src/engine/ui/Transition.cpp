#include "engine/ui/Transition.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

// Never quite nothing: a panel that is fading in already covers what lies under it.
constexpr float kFaintest = 0.01f;

}  // namespace

void Transition::OnEnable() {
  _age = 0;
  Show();
}

void Transition::Update() {
  _age += Use<Time>().RealDelta();
  Show();
  if (outSeconds > 0 && _age >= inSeconds + holdSeconds + outSeconds) Owner().SetActive(false);
}

void Transition::Show() {
  const float in = inSeconds > 0 ? Clamp01(_age / inSeconds) : 1;
  const float out = outSeconds > 0 ? Clamp01((_age - inSeconds - holdSeconds) / outSeconds) : 0;
  Require<Rect>().opacity = std::max(kFaintest, in - out);
}

}  // namespace engine
