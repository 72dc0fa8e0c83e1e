/*
 * Each frame steps the panels in turn, so a child hangs from its moved parent.
 */
#include "engine/animation/SkirtCloth.h"

namespace engine {

void SkirtCloth::LateUpdate() {
  const float seconds = DeltaTime();
  for (Spring& panel : panels) panel.Step(seconds, colliders, sways);
}

void SkirtCloth::OnDisable() {
  for (Spring& panel : panels) panel.Reset();
}

}  // namespace engine
