/*
 * Steps the strands in list order, parents first, each late update, and resets them when disabled.
 */
#include "engine/animation/SpringBones.h"

namespace engine {

void SpringBones::LateUpdate() {
  const float seconds = DeltaTime();
  for (Spring& strand : strands) strand.Step(seconds, colliders);
}

void SpringBones::OnDisable() {
  for (Spring& strand : strands) strand.Reset();
}

}  // namespace engine
