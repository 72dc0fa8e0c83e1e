/*
 * Sets each far joint's local rotation afresh from the near joint's, replacing what it had.
 */
#include "engine/animation/JointCurl.h"

namespace engine {

void JointCurl::LateUpdate() {
  for (const Link& link : links) {
    if (link.near && link.far)
      link.far->SetLocalRotation(Slerp(kNoRotation, link.near->LocalRotation(), link.share));
  }
}

}  // namespace engine
