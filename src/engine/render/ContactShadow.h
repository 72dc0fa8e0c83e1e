#pragma once

#include "engine/core/Object.h"

namespace engine {

// A soft dark spot on the ground at its object's feet, which seats it there even with the sun's shadows off.
class ContactShadow final : public Component {
 public:
  float radius = 0.38f;
  // If set, the spot stays under this instead, such as a character's hips, and fades as it leaves the feet.
  Ref<Object> follow;
};

}  // namespace engine
