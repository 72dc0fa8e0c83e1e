#pragma once

#include <functional>

#include "engine/core/Service.h"

namespace engine {

enum class UiSound { kMove, kClick, kBack };

// Where the game says what its controls sound like.
class UiSounds final : public Service {
 public:
  using Service::Service;

  std::function<void(UiSound)> play;
};

}  // namespace engine
