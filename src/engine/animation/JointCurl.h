#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Bends each far joint by a share of the bend of the near joint that it hangs from, after the body has been
// posed: the tips of fingers, whose clips move only the knuckles, so that a hand that closes curls instead
// of folding flat.
class JointCurl final : public Component {
 public:
  struct Link {
    Ref<Object> near;
    Ref<Object> far;
    // From 0, straight, to 1, as far as the near joint.
    float share = 1;
  };

  void LateUpdate() override;

  std::vector<Link> links;
};

}  // namespace engine
